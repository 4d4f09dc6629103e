#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/data_node.h"

namespace engine {

// The game's read-only files, named by their path below the asset folder. A missing file is a FatalError.
class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    // The nearest "assets" folder beside or above the running program.
    static std::string FindFolder();

    std::string FullPath(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // The paths of the files in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    std::string Read(std::string_view path) const;
    DataNode ReadData(std::string_view path) const;

    // The one T under this key, made by `load` (which returns a T) on first use and kept while the game runs.
    template <class T, class Load>
    const T& Cached(std::string_view key, Load load) {
        auto& kept = cache_[{typeid(T), std::string(key)}];
        if (!kept) kept = std::shared_ptr<const T>(new T(load()));
        return *static_cast<const T*>(kept.get());
    }

private:
    std::string folder_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
