/*
 * Finds the asset folder and reads the files below it. FullPath is where the folder and a relative
 * path are joined, and Exists, List and Read go through it. ReadData parses what Read returned.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace engine {

namespace fs = std::filesystem;

// Climbs from the program to the root: for /opt/game/run it tries /opt/game, /opt and then /.
// Asking for assets/data passes over an unrelated folder that is merely called assets. An
// unreadable link gives an empty path, which skips the loop.
std::string Assets::FindFolder() {
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets/data", error)) return folder / "assets";
    }
    throw FatalError("the assets folder was not found beside or above the program");
}

std::string Assets::FullPath(std::string_view path) const {
    return fmt::format("{}/{}", folder_, path);
}

bool Assets::Exists(std::string_view path) const {
    std::error_code error;
    return fs::is_regular_file(FullPath(path), error);
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::error_code error;
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(FullPath(folder), error)) {
        if (entry.is_regular_file()) paths.push_back(fs::path(folder) / entry.path().filename());
    }
    if (error) throw FatalError(fmt::format("assets/{}: {}", folder, error.message()));
    std::ranges::sort(paths);
    return paths;
}

std::string Assets::Read(std::string_view path) const {
    std::ifstream file(FullPath(path), std::ios::binary);
    // On Linux an ifstream can open a directory, so Exists has to confirm a regular file.
    if (!file || !Exists(path)) throw FatalError(fmt::format("assets/{}: the file is missing or unreadable", path));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

DataNode Assets::ReadData(std::string_view path) const {
    return DataNode::Parse(Read(path), fmt::format("assets/{}", path));
}

}  // namespace engine
