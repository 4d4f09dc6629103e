#pragma once

#include "engine/scene/component.h"
#include "garage/music/settings_data.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

class MusicPlayer;

// The music part of the settings screen: two volumes and two switches, one pair for the garage and one for the other
// scenes. Each change goes to the music player at once and is saved.
class SettingsManager : public engine::Component {
public:
    static constexpr const char* SETTINGS_KEY = SettingsData::Key;

    engine::Ref<engine::Slider> garageVolumeSlider;
    engine::Ref<engine::Slider> raceVolumeSlider;
    engine::Ref<engine::Toggle> garageMusicToggle;
    engine::Ref<engine::Toggle> raceMusicToggle;

    // The music player must exist by then.
    void Start() override;

private:
    void LoadSettings();
    void SaveSettings();
    void SetGarageVolume(float volume);
    void SetRaceVolume(float volume);
    void ToggleGarageMusic(bool isOn);
    void ToggleRaceMusic(bool isOn);

    engine::Ref<MusicPlayer> musicPlayer;
};
