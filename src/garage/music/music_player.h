#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "garage/music/settings_data.h"

namespace engine {
class AudioSource;
}

// The background music of the whole game: one player that survives scene loads and plays its playlist in an order
// shuffled once a run, streaming the next track while the current one plays. The garage and the other scenes each
// have a volume and a switch; a scene change cross-fades, and switching fades over a second.
class MusicPlayer : public engine::Component {
public:
    static inline engine::Ref<MusicPlayer> instance;
    static constexpr const char* SETTINGS_KEY = SettingsData::Key;

    std::vector<std::string> playlist;  // asset keys of the tracks
    float volumeInGarage = 1.0f;        // 0..1
    float volumeInOtherScenes = 0.5f;   // 0..1
    bool isGarageMusicOn = true;
    bool isRaceMusicOn = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetGarageVolume(float volume);
    void SetOtherScenesVolume(float volume);
    void ToggleGarageMusic(bool isOn);
    void ToggleRaceMusic(bool isOn);

    const engine::AudioSource& Source() const { return *audioSource; }
    int CurrentTrackIndex() const { return currentTrackIndex; }
    bool IsLoopRunning() const { return static_cast<bool>(playNextTrackTask); }

private:
    void LoadSettings();
    void ApplyMusicSettings();
    void ShufflePlaylist();
    bool ShouldPlayMusic(const std::string& sceneName) const;
    float GetTargetVolume(const std::string& sceneName) const;
    void OnActiveSceneChanged(const std::string& newScene);
    void HandleSceneChange(const std::string& previousScene, const std::string& newScene);
    // One fade at a time: a new one takes over the volume from wherever the last one left it.
    void StartFade(engine::Task<> fade);
    void StartPlaybackLoop();
    void StopPlaybackLoop();
    bool PassOverTrackThatRanOut();
    const std::string& ActiveSceneName() const;

    engine::Task<> PlayNextTrack();
    engine::Task<> FadeIn(float targetVolume, float fadeDuration);
    engine::Task<> FadeOutAndPause(float fadeDuration);
    engine::Task<> FadeVolume(float fromVolume, float toVolume, float duration);

    engine::Ref<engine::AudioSource> audioSource;
    int currentTrackIndex = 0;
    engine::TaskHandle playNextTrackTask;
    float savedPlaybackTime = 0;  // s
    engine::AudioClip preloadedNextClip;
    bool isFadingVolume = false;

    std::string sceneName_;       // the active scene, as the last notification named it
    bool awaitsOwnScene_ = true;  // the scene that creates the player announces itself once more
    engine::SubscriptionHandle sceneChanges_;
    engine::TaskHandle fadeTask_;
    engine::TaskHandle fadeOutTask_;  // fadeTask_, while that fades out a track that was playing
};
