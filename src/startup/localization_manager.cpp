/*
 * Loads one table of texts for a language and answers lookups from it. Awake loads it only when
 * RegisterPersistent accepts this object. The language comes from the preferences, with the
 * device's own language as the default, and English is tried when that one fails to load. Lookups
 * always return something usable, since a missing key comes back as itself.
 */
#include "startup/localization_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/assets.h"
#include "engine/platform/device.h"
#include "engine/scene/singleton.h"

using namespace engine;

namespace {

constexpr char LanguageKey[] = "language";
constexpr char FallbackLanguage[] = "english";

std::string LowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes outside ASCII.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// The name comes from the save and becomes part of a path.
bool IsPlainName(const std::string& name) {
    // With no slash or dot let through, the path stays inside the Localization folder. An empty
    // name passes here and is left to the existence check.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

void LocalizationManager::Awake() {
    if (RegisterPersistent(instance, *this)) LoadInitialLanguage();
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (localizedText && localizedText->contains(key)) return localizedText->at(key);
    LogWarning("Key not found or localization data not loaded: {}", key);
    return key;
}

std::optional<std::string> LocalizationManager::GetLanguageName(const std::string& twoLetterLanguageCode) {
    if (const auto name = EnglishLanguageName(twoLetterLanguageCode)) return LowerCase(*name);
    LogError("Invalid or unsupported language code: {}", twoLetterLanguageCode);
    return std::nullopt;
}

void LocalizationManager::LoadInitialLanguage() {
    const auto language = Service<Preferences>().GetString(LanguageKey, LowerCase(Service<Device>().SystemLanguage()));
    // English is not tried a second time when it was the language that just failed.
    if (!LoadLocalizedText(language) && language != FallbackLanguage) LoadLocalizedText(FallbackLanguage);
}

bool LocalizationManager::LoadLocalizedText(const std::string& language) {
    const std::string path = fmt::format("Localization/{}.json", language);
    if (!IsPlainName(language) || !Service<Assets>().Exists(path)) {
        LogError("Localization file not found: {}", language);
        return false;
    }
    const std::string content = Service<Assets>().Read(path);
    LogInfo("Loaded localization content for {}: {}", language, content);
    try {
        const Json table = ParseJson(content);
        if (!table.is_object()) throw JsonShapeError("it holds no JSON object");
        // Assigned only once the whole text has been parsed and converted, so a file that fails
        // leaves the earlier table in use.
        localizedText = FromJson<TextMap>(table);
    } catch (const JsonError& error) {
        LogError("Failed to parse localization JSON: {}", error.what());
        return false;
    }
    LogInfo("Localization loaded, number of keys: {}", localizedText->size());
    return true;
}
