#include "garage/music/settings_manager.h"

#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "garage/music/music_player.h"

using namespace engine;

void SettingsManager::Start() {
    musicPlayer = MusicPlayer::instance;
    LoadSettings();
    // Bound after loading, so that loading saves nothing.
    garageVolumeSlider->ValueChanged.Subscribe(this, &SettingsManager::SetGarageVolume);
    raceVolumeSlider->ValueChanged.Subscribe(this, &SettingsManager::SetRaceVolume);
    garageMusicToggle->ValueChanged.Subscribe(this, &SettingsManager::ToggleGarageMusic);
    raceMusicToggle->ValueChanged.Subscribe(this, &SettingsManager::ToggleRaceMusic);
}

// A switch that is off gives the player a volume of 0 for its scenes; the saved volume stays as it was.
void SettingsManager::LoadSettings() {
    const auto& save = Service<Preferences>();
    if (!save.HasKey(SETTINGS_KEY)) return;
    const auto settings = SettingsData::Parse(save.GetString(SETTINGS_KEY));
    if (!settings) return;
    garageVolumeSlider->SetValue(settings->garageVolume);
    raceVolumeSlider->SetValue(settings->raceVolume);
    garageMusicToggle->SetOn(settings->isGarageMusicOn);
    raceMusicToggle->SetOn(settings->isRaceMusicOn);
    musicPlayer->SetGarageVolume(settings->isGarageMusicOn ? settings->garageVolume : 0);
    musicPlayer->SetOtherScenesVolume(settings->isRaceMusicOn ? settings->raceVolume : 0);
}

void SettingsManager::SaveSettings() {
    const SettingsData settings{.garageVolume = garageVolumeSlider->Value(),
                                .raceVolume = raceVolumeSlider->Value(),
                                .isGarageMusicOn = garageMusicToggle->IsOn(),
                                .isRaceMusicOn = raceMusicToggle->IsOn()};
    auto& save = Service<Preferences>();
    save.SetString(SETTINGS_KEY, settings.ToJson());
    save.Save();
}

void SettingsManager::SetGarageVolume(float volume) {
    musicPlayer->SetGarageVolume(volume);
    SaveSettings();
}

void SettingsManager::SetRaceVolume(float volume) {
    musicPlayer->SetOtherScenesVolume(volume);
    SaveSettings();
}

// Switching on brings back the slider's volume too: the player may hold 0 for a switch that was off at loading.
void SettingsManager::ToggleGarageMusic(bool isOn) {
    if (isOn) musicPlayer->SetGarageVolume(garageVolumeSlider->Value());
    musicPlayer->ToggleGarageMusic(isOn);
    SaveSettings();
}

void SettingsManager::ToggleRaceMusic(bool isOn) {
    if (isOn) musicPlayer->SetOtherScenesVolume(raceVolumeSlider->Value());
    musicPlayer->ToggleRaceMusic(isOn);
    SaveSettings();
}
