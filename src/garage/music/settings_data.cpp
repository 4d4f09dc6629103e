#include "garage/music/settings_data.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// A slider's float written as 0.3 rather than 0.30000001192092896.
double Rounded(float volume) {
    return std::round(static_cast<double>(volume) * 1000) / 1000;
}

}  // namespace

std::string SettingsData::ToJson() const {
    const Json json = {{"garageVolume", Rounded(garageVolume)},
                       {"raceVolume", Rounded(raceVolume)},
                       {"isGarageMusicOn", isGarageMusicOn},
                       {"isRaceMusicOn", isRaceMusicOn}};
    return CompactJson(json);
}

std::optional<SettingsData> SettingsData::Parse(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) throw JsonError("not an object");
        SettingsData data;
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
