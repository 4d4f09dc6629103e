#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

#include "engine/core/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder(fs::path folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw FatalError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
    return folder;
}

// The id is the player's only key on the server, so it comes from the system and not from the game's seeded source.
std::string MakeDeviceId(const fs::path& file) {
    std::random_device random;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());

    const fs::path draftPath = file.string() + ".new";
    FileDescriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.Write(id + '\n');
    draft.FlushToDisk();
    fs::rename(draftPath, file);
    return id;
}

// A damaged id is not replaced: the server would greet a new player, whose empty profile overwrites the local one.
std::string ReadDeviceId(const fs::path& file) {
    constexpr std::size_t MaxLength = 128;
    std::string id;
    std::ifstream(file) >> id;
    const bool printable = std::ranges::all_of(id, [](char c) { return c > ' ' && c <= '~'; });
    if (id.empty() || id.size() > MaxLength || !printable)
        throw FatalError(
            fmt::format("cannot read {}: restore it, or delete it to start as a new player", file.string()));
    return id;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "holeshot";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/holeshot";
    throw FatalError("there is no home folder: name a data folder with --data-dir");
}

DataFolder::DataFolder(fs::path folder) try
    : path_(MakeFolder(std::move(folder))), lock_(path_, O_RDONLY | O_DIRECTORY) {
    if (!lock_.TryLock())
        throw FatalError(fmt::format("another game is already using the data folder {}", path_.string()));
    const fs::path idFile = path_ / "device-id";
    deviceId_ = fs::exists(idFile) ? ReadDeviceId(idFile) : MakeDeviceId(idFile);
} catch (const std::system_error& error) {
    throw FatalError(error.what());
}

}  // namespace engine
