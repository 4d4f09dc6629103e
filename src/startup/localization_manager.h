#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "player/profile_data.h"

// The table that fills static labels, from Localization/<language>.json. Texts that code shows are terms of
// engine::Translations instead.
class LocalizationManager : public engine::Component {
public:
    static inline engine::Ref<LocalizationManager> instance;
    std::optional<TextMap> localizedText;  // none until a language file has loaded

    void Awake() override;

    // The key itself, with a warning, when there is no text for it.
    std::string GetLocalizedValue(const std::string& key) const;
    // Loads the table again.
    void GetData() { LoadInitialLanguage(); }
    // "russian" for "ru".
    static std::optional<std::string> GetLanguageName(const std::string& twoLetterLanguageCode);

private:
    void LoadInitialLanguage();
    bool LoadLocalizedText(const std::string& language);
};
