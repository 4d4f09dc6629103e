#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

// Plays sounds from its object. Disabling it stops them all.
class AudioSource : public Component {
public:
    // What Play starts; changing it does not touch a sound that is already playing.
    AudioClip clip;
    float volume = 1;  // 0..1
    float pitch = 1;
    float spatialBlend = 0;        // 0 is heard alike everywhere, 1 comes wholly from the object
    float fullVolumeDistance = 5;  // m; twice as far is half as loud
    bool loop = false;
    bool playOnEnable = false;

    // Starts `clip` from its beginning, or from where Pause or SetPlaybackTime left it.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    float PlaybackTime() const;  // s
    void SetPlaybackTime(float seconds);
    // Plays over whatever else this source plays. Nothing for no clip.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Audio::Playback> playback_;
    float startTime_ = 0;
};

// Where the player's ears are: the one enabled last. Without one, distance and direction play no part.
class AudioListener : public Component {
public:
    void OnEnable() override { Service<Audio>().listener_ = this; }
};

}  // namespace engine
