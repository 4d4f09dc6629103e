#pragma once

#include <nlohmann/ordered_map.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "player/upgrade_data.h"

// The shapes in which the player's data is kept, in the local save and on the server.

// Keeps its entries in the order they were added, which is the order the screens list them in.
template <class Value>
struct NameMap : nlohmann::ordered_map<std::string, Value> {
    using nlohmann::ordered_map<std::string, Value>::ordered_map;

    bool contains(std::string_view name) const { return this->count(name) > 0; }
};

using Counts = NameMap<int>;
using OwnedCars = NameMap<CarUpgradeData>;
using TextMap = NameMap<std::string>;
using TextList = std::vector<std::string>;

// 0 when absent.
int CountOf(const Counts& counts, std::string_view name);
// Stops at the ends of the range instead of wrapping around.
int SaturatingAdd(int count, std::int64_t change);

// Well-formed JSON that is not what its reader expects.
class JsonShapeError : public engine::JsonError {
public:
    using JsonError::JsonError;
};

// The member; null when it is absent or `object` is null.
const engine::Json& MemberOf(const engine::Json& object, std::string_view name);

// T is bool, int, float, std::string or one of the four shapes above. Null reads as an empty T, and numbers are
// clamped to their range. Throws JsonShapeError.
template <class T>
T FromJson(const engine::Json& value);
// Also throws JsonError, for malformed text.
template <class T>
T FromJsonText(std::string_view text);

// For the four shapes.
template <class T>
engine::Json ToJson(const T& value);
template <class T>
std::string ToCompactJson(const T& value);
template <class T>
std::string ToIndentedJson(const T& value);

// An absent key is empty. So is an unreadable text, with an error line.
template <class T>
T ReadStored(const engine::Preferences& preferences, std::string_view key) {
    try {
        return FromJsonText<T>(preferences.GetString(key, "null"));
    } catch (const engine::JsonError& error) {
        engine::LogError("The saved \"{}\" is unreadable and counts as empty: {}", key, error.what());
        return {};
    }
}

// Writes the list of redeemed codes and saves.
void SaveUsedPromoCodes(engine::Preferences& preferences, const TextList& usedPromoCodes);
