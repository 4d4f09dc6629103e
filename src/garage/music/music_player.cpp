#include "garage/music/music_player.h"

#include <random>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "player/names.h"

using namespace engine;

namespace {

constexpr float FadeDuration = 1;  // s

}  // namespace

void MusicPlayer::Awake() {
    if (!RegisterPersistent(instance, *this)) return;
    audioSource = Object().Add<AudioSource>();
    audioSource->loop = false;
    sceneName_ = ActiveSceneName();
    LoadSettings();
    ShufflePlaylist();  // before anything picks a track: the track heard is always playlist[currentTrackIndex]
    ApplyMusicSettings();
    StartPlaybackLoop();
}

void MusicPlayer::OnEnable() {
    sceneChanges_ = GetWorld().Scenes().ActiveSceneChanged.Subscribe(this, &MusicPlayer::OnActiveSceneChanged);
}

void MusicPlayer::OnDisable() {
    sceneChanges_.Unsubscribe();
}

void MusicPlayer::SetGarageVolume(float volume) {
    volumeInGarage = volume;
    if (ActiveSceneName() == scene_names::Garage) audioSource->volume = volume;
}

void MusicPlayer::SetOtherScenesVolume(float volume) {
    volumeInOtherScenes = volume;
    if (ActiveSceneName() != scene_names::Garage) audioSource->volume = volume;
}

void MusicPlayer::ToggleGarageMusic(bool isOn) {
    isGarageMusicOn = isOn;
    ApplyMusicSettings();
}

void MusicPlayer::ToggleRaceMusic(bool isOn) {
    isRaceMusicOn = isOn;
    ApplyMusicSettings();
}

// Once a run: later changes come from the settings screen.
void MusicPlayer::LoadSettings() {
    const auto& save = Service<Preferences>();
    if (!save.HasKey(SETTINGS_KEY)) return;
    const auto settings = SettingsData::Parse(save.GetString(SETTINGS_KEY));
    if (!settings) return;
    volumeInGarage = settings->garageVolume;
    volumeInOtherScenes = settings->raceVolume;
    isGarageMusicOn = settings->isGarageMusicOn;
    isRaceMusicOn = settings->isRaceMusicOn;
}

void MusicPlayer::ApplyMusicSettings() {
    if (isFadingVolume) return;  // the switches take effect with the next application
    PassOverTrackThatRanOut();
    if (!isGarageMusicOn && !isRaceMusicOn) {
        fadeTask_.Stop();
        audioSource->Stop();
        savedPlaybackTime = 0;  // stopped, not paused: the next fade-in starts the track afresh
        StopPlaybackLoop();
        return;
    }
    const std::string& scene = ActiveSceneName();
    if (!ShouldPlayMusic(scene)) {
        const bool playing = audioSource->IsPlaying();
        StartFade(FadeOutAndPause(FadeDuration));
        fadeOutTask_ = playing ? fadeTask_ : TaskHandle{};
        StopPlaybackLoop();
    } else if (audioSource->IsPlaying()) {
        if (fadeOutTask_) {  // switched back on before the fade-out could pause it: the track plays on
            fadeOutTask_.Stop();
            StartPlaybackLoop();
        }
        audioSource->volume = GetTargetVolume(scene);
    } else {
        StartFade(FadeIn(GetTargetVolume(scene), FadeDuration));
    }
}

// Fisher-Yates, with a generator that the platform seeds: the order differs from run to run.
void MusicPlayer::ShufflePlaylist() {
    std::mt19937 generator{std::random_device{}()};
    const int length = static_cast<int>(playlist.size());
    for (int i = 0; i < length; ++i) {
        const int j = std::uniform_int_distribution<int>(i, length - 1)(generator);
        std::swap(playlist[i], playlist[j]);
    }
}

bool MusicPlayer::ShouldPlayMusic(const std::string& sceneName) const {
    return sceneName == scene_names::Garage ? isGarageMusicOn : isRaceMusicOn;
}

float MusicPlayer::GetTargetVolume(const std::string& sceneName) const {
    return sceneName == scene_names::Garage ? volumeInGarage : volumeInOtherScenes;
}

void MusicPlayer::OnActiveSceneChanged(const std::string& newScene) {
    if (std::exchange(awaitsOwnScene_, false) && newScene == sceneName_) return;
    const std::string previousScene = std::exchange(sceneName_, newScene);
    HandleSceneChange(previousScene, newScene);
}

void MusicPlayer::HandleSceneChange(const std::string& previousScene, const std::string& newScene) {
    if (ShouldPlayMusic(previousScene) && ShouldPlayMusic(newScene)) {
        StartFade(FadeVolume(GetTargetVolume(previousScene), GetTargetVolume(newScene), FadeDuration));
    } else {
        ApplyMusicSettings();
    }
}

void MusicPlayer::StartFade(Task<> fade) {
    fadeTask_.Stop();
    isFadingVolume = false;
    fadeTask_ = StartTask(std::move(fade));
}

void MusicPlayer::StartPlaybackLoop() {
    if (!playNextTrackTask) playNextTrackTask = StartTask(PlayNextTrack());
}

void MusicPlayer::StopPlaybackLoop() {
    playNextTrackTask.Stop();
    playNextTrackTask = {};
}

// A track that ran out under its fade-out, with no playback loop to see it end, is over all the same: the next one is
// the one to resume. True when it did.
bool MusicPlayer::PassOverTrackThatRanOut() {
    if (!fadeOutTask_ || audioSource->IsPlaying()) return false;
    audioSource->clip = {};
    currentTrackIndex = (currentTrackIndex + 1) % static_cast<int>(playlist.size());
    savedPlaybackTime = 0;
    return true;
}

const std::string& MusicPlayer::ActiveSceneName() const {
    return GetWorld().Scenes().ActiveName();
}

Task<> MusicPlayer::PlayNextTrack() {
    if (playlist.empty()) co_return LogWarning("Playlist is empty!");

    if (preloadedNextClip) {
        audioSource->clip = std::exchange(preloadedNextClip, {});
    } else if (audioSource->clip.Key() != playlist[currentTrackIndex]) {  // a loop started again keeps the track heard
        const std::string key = playlist[currentTrackIndex];
        AudioClip clip = co_await Service<Audio>().LoadMusic(key);
        if (!clip) co_return LogError("Failed to load clip: {}", key);
        audioSource->clip = std::move(clip);
    }

    // While music may not play here the loop holds its track, rather than running through the list unheard, until a
    // fade starts it.
    if (ShouldPlayMusic(ActiveSceneName())) {
        if (!audioSource->IsPlaying()) audioSource->Play();  // a fade-in may have resumed it already
    } else {
        co_await Until([this] { return audioSource->IsPlaying(); });
    }

    const int next = (currentTrackIndex + 1) % static_cast<int>(playlist.size());
    const std::string nextKey = playlist[next];
    AudioClip preload = co_await Service<Audio>().LoadMusic(nextKey);
    co_await Until([this] { return !audioSource->IsPlaying(); });
    if (!preload) co_return LogError("Failed to preload clip: {}", nextKey);

    preloadedNextClip = std::move(preload);
    audioSource->clip = {};  // releases the track that has ended
    currentTrackIndex = next;
    playNextTrackTask = {};
    StartPlaybackLoop();
}

Task<> MusicPlayer::FadeIn(float targetVolume, float fadeDuration) {
    audioSource->volume = 0;
    audioSource->SetPlaybackTime(savedPlaybackTime);
    audioSource->Play();
    StartPlaybackLoop();
    for (float t = 0; t < fadeDuration; t += Time().UnscaledDelta()) {
        audioSource->volume = targetVolume * Clamp01(t / fadeDuration);
        co_await NextFrame();
    }
    audioSource->volume = targetVolume;
}

Task<> MusicPlayer::FadeOutAndPause(float fadeDuration) {
    const float startVolume = audioSource->volume;
    for (float t = 0; t < fadeDuration; t += Time().UnscaledDelta()) {
        audioSource->volume = startVolume * (1 - Clamp01(t / fadeDuration));
        co_await NextFrame();
    }
    if (!PassOverTrackThatRanOut()) {
        savedPlaybackTime = audioSource->PlaybackTime();
        audioSource->Pause();
    }
    StopPlaybackLoop();
}

Task<> MusicPlayer::FadeVolume(float fromVolume, float toVolume, float duration) {
    isFadingVolume = true;
    audioSource->volume = fromVolume;
    if (!audioSource->IsPlaying()) audioSource->Play();
    for (float t = 0; t < duration; t += Time().UnscaledDelta()) {
        audioSource->volume = fromVolume + (toVolume - fromVolume) * Clamp01(t / duration);
        co_await NextFrame();
    }
    audioSource->volume = toVolume;
    isFadingVolume = false;
}
