#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

// A file that lines are added to. When it is full it becomes "<name>.1", in place of the one before, and starts anew.
class LineFile {
public:
    explicit LineFile(std::filesystem::path file, std::uintmax_t maxBytes = std::uintmax_t{1024} * 1024);

    // `line` holds no line break. When it cannot be written it is dropped; the first such line in a row logs an error.
    void Append(std::string_view line);

private:
    void Write(std::string_view line) const;

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    bool isFailing_ = false;
};

}  // namespace engine
