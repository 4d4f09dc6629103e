#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace server {

struct PromoPrize {
    std::string prize;  // an item's asset name
    int amount = 1;
};

// What the server's operator decides.
struct ServerConfig {
    std::optional<std::string> minVersion;  // older clients are asked to update
    bool isRussian = false;
    std::set<std::string> bannedIds;
    std::map<std::string, PromoPrize> promoCodes;  // by code, in upper case and without blanks

    // Throws std::runtime_error naming the file and the field at fault.
    static ServerConfig Load(const std::filesystem::path& file);
};

}  // namespace server
