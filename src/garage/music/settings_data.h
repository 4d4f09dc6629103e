#pragma once

#include <optional>
#include <string>
#include <string_view>

// The music settings as the settings screen saves them.
struct SettingsData {
    static constexpr char Key[] = "settings.music";

    float garageVolume = 1;   // 0..1, in the garage
    float raceVolume = 0.5f;  // 0..1, in every other scene
    bool isGarageMusicOn = true;
    bool isRaceMusicOn = true;

    // Compact JSON with the members in this order.
    std::string ToJson() const;
    // None, with a warning, for a text that is not such an object; a missing member keeps its default.
    static std::optional<SettingsData> Parse(std::string_view text);
};
