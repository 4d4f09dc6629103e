/*
 * Turns downloaded texts into save entries, one function for each part of the profile. The text is
 * parsed before anything is written, so one that does not fit leaves the local entry as it was.
 * Empty and "null" texts are treated differently: cars refuse them, promo codes and lottery states
 * read them as an empty collection, and the inventory hands them to the parser.
 */
#include "startup/profile_import.h"

#include <optional>

#include "player/preference_keys.h"
#include "player/profile_data.h"

using namespace engine;

namespace {

bool IsNothing(const std::string& text) {
    return text.empty() || text == "null";
}

// None, with an error line, for JSON of another shape.
template <class Shape>
std::optional<Shape> Read(const std::string& text, std::string_view complaint) {
    try {
        return IsNothing(text) ? Shape() : FromJsonText<Shape>(text);
    } catch (const JsonShapeError& error) {
        LogError("{}{}", complaint, error.what());
        return std::nullopt;
    }
}

}  // namespace

bool ProcessInventoryData(Preferences& preferences, const std::string& text) {
    try {
        FromJsonText<Counts>(text);  // what the store could not read must not replace what it can
    } catch (const JsonError& error) {
        LogError("Ошибка десериализации инвентаря: {}", error.what());
        return false;
    }
    // The text is stored as received; the parse above serves only as a check.
    preferences.SetString(prefs::Inventory, text);
    preferences.Save();
    return true;
}

bool ProcessCarsData(Preferences& preferences, const std::string& text) {
    // Without this, Read would turn an empty text into an empty garage, which would then replace
    // the player's cars.
    if (IsNothing(text)) return false;
    const auto cars = Read<OwnedCars>(text, "Ошибка десериализации гаража: ");
    if (!cars) return false;
    preferences.SetString(prefs::Cars, ToIndentedJson(*cars));
    preferences.Save();
    return true;
}

bool ProcessPromoCodes(Preferences& preferences, const std::string& text) {
    const auto codes = Read<TextList>(text, "Ошибка десериализации промокодов: ");
    if (codes) SaveUsedPromoCodes(preferences, *codes);
    return codes.has_value();
}

bool ProcessLotteryStates(Preferences& preferences, const std::string& text) {
    const auto states = Read<TextMap>(text, "Ошибка десериализации состояний лотерей: ");
    if (!states) return false;
    for (const auto& [key, state] : *states) {
        // These keys become preference names as they are, so the prefix keeps a reply from
        // overwriting other entries, such as the inventory.
        if (key.starts_with(prefs::LotteryStatePrefix)) {
            preferences.SetString(key, state);
        } else {
            LogWarning("The server sent \"{}\" among the lottery states; it is ignored", key);
        }
    }
    preferences.Save();
    return true;
}

// The texts are compared, not parsed: "{}" counts as empty, while "{ }" or "null" counts as data.
// One part with data is enough to make the result false.
bool IsFirstLaunch(const std::string& inventory, const std::string& cars, const std::string& promoCodes) {
    return (inventory.empty() || inventory == "{}") && (cars.empty() || cars == "{}") &&
           (promoCodes.empty() || promoCodes == "[]");
}
