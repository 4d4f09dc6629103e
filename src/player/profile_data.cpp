/*
 * Converts the player's data between JSON and its C++ shapes. FromJson starts from an empty value
 * and hands it to the Read overload for its type, while ToJson goes through the matching Write.
 * Maps, lists and cars call back into FromJson for their members, so a null at any depth reads as
 * empty and a wrong type anywhere throws JsonShapeError out of the whole read.
 */
#include "player/profile_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "player/preference_keys.h"

using namespace engine;

namespace {

// In the order of UpgradeData::Module.
constexpr const char* LevelMembers[] = {"b", "t", "tr", "e", "tu", "i", "n"};

// Unchecked index: a new module needs its member name here at the same position as in the enum.
const char* MemberName(UpgradeData::Module module) {
    return LevelMembers[static_cast<int>(module)];
}

void Expect(bool holds, std::string_view expected, const Json& value) {
    if (!holds) throw JsonShapeError(fmt::format("expected {}, found {}", expected, value.type_name()));
}

template <class Number>
Number Clamped(double value) {
    using Limits = std::numeric_limits<Number>;
    // Clamping happens in double, before the cast, because casting a double outside the target's
    // range is undefined. For int, 3000000000 becomes 2147483647.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

void Read(const Json& value, bool& flag) {
    Expect(value.is_boolean(), "true or false", value);
    flag = value.get<bool>();
}

void Read(const Json& value, int& number) {
    Expect(value.is_number_integer(), "a whole number", value);
    // Goes through double so that a whole number too big for int is clamped rather than wrapped.
    number = Clamped<int>(value.get<double>());
}

void Read(const Json& value, float& number) {
    Expect(value.is_number(), "a number", value);
    number = Clamped<float>(value.get<double>());
}

void Read(const Json& value, std::string& text) {
    Expect(value.is_string(), "a text", value);
    text = value.get<std::string>();
}

void Read(const Json& value, CarUpgradeData& levels) {
    // A module missing from the object reads as 0, and a stored 9 becomes 5.
    for (const auto module : UpgradeData::Modules)
        levels[module] = std::clamp(FromJson<int>(MemberOf(value, MemberName(module))), 0, UpgradeData::MaxLevel);
}

void Read(const Json& value, TextList& list) {
    Expect(value.is_array(), "a list", value);
    for (const Json& item : value) list.push_back(FromJson<std::string>(item));
}

template <class Value>
void Read(const Json& value, NameMap<Value>& map) {
    Expect(value.is_object(), "an object", value);
    // A name whose member is null still gets an entry, with an empty value.
    for (const auto& [name, member] : value.items()) map[name] = FromJson<Value>(member);
}

// The fallback for what the JSON library converts by itself, such as numbers, texts and TextList.
// The more specific overloads below win for cars and maps.
Json Write(const auto& plain) {
    return plain;
}

Json Write(const CarUpgradeData& levels) {
    Json object = Json::object();
    for (const auto module : UpgradeData::Modules) object[MemberName(module)] = levels[module];
    return object;
}

template <class Value>
Json Write(const NameMap<Value>& map) {
    Json object = Json::object();
    for (const auto& [name, value] : map) object[name] = Write(value);
    return object;
}

}  // namespace

int CountOf(const Counts& counts, std::string_view name) {
    return counts.contains(name) ? counts.at(name) : 0;
}

int SaturatingAdd(int count, std::int64_t change) {
    // The sum is taken in double, so it cannot overflow: 2147483647 + 1 is clamped back to
    // 2147483647.
    return Clamped<int>(count + static_cast<double>(change));
}

const Json& MemberOf(const Json& object, std::string_view name) {
    // Static, because callers receive a reference to it that must outlive the call.
    static const Json absent;
    Expect(object.is_object() || object.is_null(), "an object", object);
    return object.contains(name) ? object.at(name) : absent;
}

template <class T>
T FromJson(const Json& value) {
    T result{};
    // Read never sees null, so its type checks need not allow for it.
    if (!value.is_null()) Read(value, result);
    return result;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
Json ToJson(const T& value) {
    return Write(value);
}

template <class T>
std::string ToCompactJson(const T& value) {
    return CompactJson(ToJson(value));
}

template <class T>
std::string ToIndentedJson(const T& value) {
    return IndentedJson(ToJson(value));
}

template bool FromJson(const Json&);
template int FromJson(const Json&);
template float FromJson(const Json&);
template std::string FromJson(const Json&);

// The templates are defined in this file, so another file can link only against the types
// instantiated here. A new shape needs its own line below.
#define INSTANTIATE_SHAPE(Shape)                      \
    template Shape FromJson(const Json&);             \
    template Shape FromJsonText(std::string_view);    \
    template Json ToJson(const Shape&);               \
    template std::string ToCompactJson(const Shape&); \
    template std::string ToIndentedJson(const Shape&)
INSTANTIATE_SHAPE(Counts);
INSTANTIATE_SHAPE(OwnedCars);
INSTANTIATE_SHAPE(TextMap);
INSTANTIATE_SHAPE(TextList);
#undef INSTANTIATE_SHAPE

void SaveUsedPromoCodes(Preferences& preferences, const TextList& usedPromoCodes) {
    preferences.SetString(prefs::UsedPromoCodes, ToCompactJson(usedPromoCodes));
    preferences.Save();
}
