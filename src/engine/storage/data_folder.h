#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/file_descriptor.h"

namespace engine {

// The folder that holds everything the game writes. One game at a time has it.
class DataFolder {
public:
    // The user's XDG data folder.
    static std::filesystem::path DefaultPath();

    // Makes it, private to the user, when it is missing. Throws when it cannot be used or another game has it.
    explicit DataFolder(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path_; }
    // Random, and made once for the folder.
    const std::string& DeviceId() const { return deviceId_; }

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
    std::string deviceId_;
};

}  // namespace engine
