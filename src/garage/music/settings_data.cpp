/*
 * Turns the music settings into compact JSON and back, under the same four member names in both
 * directions.
 */
#include "garage/music/settings_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

using namespace engine;

std::string SettingsData::ToJson() const {
    const Json json = {{"garageVolume", WidenedByDigits(garageVolume)},
                       {"raceVolume", WidenedByDigits(raceVolume)},
                       {"isGarageMusicOn", isGarageMusicOn},
                       {"isRaceMusicOn", isRaceMusicOn}};
    return CompactJson(json);
}

std::optional<SettingsData> SettingsData::Parse(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        // Text such as 5 or [] is valid JSON but has no members, so it is sent to the same handler
        // as malformed text.
        if (!json.is_object()) throw JsonError("not an object");
        SettingsData data;
        // The second argument is what a missing member yields: {"raceVolume":0.2} gives a
        // raceVolume of 0.2 and a garageVolume of 1. A member of the wrong type throws instead,
        // which discards the whole object.
        data.garageVolume = json.value("garageVolume", data.garageVolume);
        data.raceVolume = json.value("raceVolume", data.raceVolume);
        data.isGarageMusicOn = json.value("isGarageMusicOn", data.isGarageMusicOn);
        data.isRaceMusicOn = json.value("isRaceMusicOn", data.isRaceMusicOn);
        return data;
    } catch (const std::exception& error) {
        LogWarning("The music settings are unreadable and left at their defaults: {}", error.what());
        return std::nullopt;
    }
}
