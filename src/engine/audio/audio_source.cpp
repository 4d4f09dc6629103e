/*
 * Controls one main playback and any number of one-shots, all owned by Audio. The source keeps
 * only a weak pointer to the main one, and `startTime_` holds the position while nothing plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
    // Read before Stop, which resets it to 0.
    const float time = startTime_;
    Stop();
    if (clip && IsRunning()) playback_ = Service<Audio>().Begin({.clip = clip, .source = this, .time = time});
}

void AudioSource::Pause() {
    const float time = PlaybackTime();
    Stop();
    startTime_ = time;
}

void AudioSource::Stop() {
    if (const auto playback = playback_.lock()) playback->ended = true;
    startTime_ = 0;
}

bool AudioSource::IsPlaying() const {
    const auto playback = playback_.lock();
    return playback && !playback->ended;
}

float AudioSource::PlaybackTime() const {
    return IsPlaying() ? playback_.lock()->time : startTime_;
}

void AudioSource::SetPlaybackTime(float seconds) {
    startTime_ = std::max(seconds, 0.0f);
    // A playing sound is moved by starting it again from the new time.
    if (IsPlaying()) Play();
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!sound || !IsRunning()) return;
    Service<Audio>().Begin({.clip = sound, .source = this, .oneShot = true, .volume = volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Searches all playbacks, since `playback_` does not know the one-shots.
    for (const auto& playback : Service<Audio>().playbacks_) {
        if (playback->source == this) playback->ended = true;
    }
}

}  // namespace engine
