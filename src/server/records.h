#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

// The four texts are JSON, kept as the game sent them. The defaults are a new player's.
struct Profile {
    std::string inventory = "{}";
    std::string cars = "{}";
    std::string promoCodes = "[]";
    std::string lotteryStates = "{}";
    int gold = 0;
    int credits = 0;
    int exp = 0;
};

struct Standing {
    std::string userId;
    std::string alias;     // random, made once: stands for the user id in front of other players
    std::string nickname;  // empty until chosen
    int exp = 0;
};

// The server's database. A write is on disk when its call returns. Failures throw std::exception.
class Records {
public:
    explicit Records(const std::filesystem::path& folder);
    ~Records();

    std::optional<Profile> FindProfile(const std::string& userId) const;
    void SaveProfile(const std::string& userId, const Profile& profile);

    std::optional<std::string> FindStats(const std::string& userId) const;
    void SaveStats(const std::string& userId, const std::string& stats);

    std::optional<std::string> FindNickname(const std::string& userId) const;
    // False when another player has it.
    bool ClaimNickname(const std::string& userId, const std::string& nickname);

    // Everyone with a profile, most experienced first; of equals, whoever joined first.
    std::vector<Standing> Standings() const;

private:
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace server
