#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace engine {

class Assets;
class AudioListener;
class AudioSource;
class Mixer;
class Voice;
struct VoiceMix;

enum class SoundOutput {
    Speakers,  // silent when the machine has none
    Memory,    // see Audio::Recording
    None,
};

// Loads sounds and plays them. Playback follows the game's unscaled clock, so it behaves the same with no device.
class Audio {
public:
    Audio(const Assets& assets, SoundOutput output);
    ~Audio();

    // Raised for every one-shot, with its volume.
    Event<const AudioClip&, float> OneShotPlayed;

    // A short sound by asset path, kept once loaded and decoded off the main thread. A broken file is a FatalError.
    AudioClip Sound(const std::string& key);
    // A track to be streamed. It arrives on a later frame, as none when it cannot be read.
    Task<AudioClip> LoadMusic(std::string key);
    // Plays to its end whatever happens to the scene, as the click of a button that closes its window must.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

    void Update(float seconds);
    // Everything played so far with SoundOutput::Memory: stereo pairs at 44100 a second.
    const std::vector<float>& Recording() const { return recording_; }

private:
    friend AudioListener;
    friend AudioSource;

    struct Playback {
        AudioClip clip;
        Ref<AudioSource> source;  // none for a sound that belongs to no object
        bool oneShot = false;
        float volume = 1;
        float time = 0;  // s
        bool ended = false;
        std::shared_ptr<Voice> voice;
    };

    std::shared_ptr<Playback> Begin(Playback playback);
    VoiceMix MixOf(const Playback& playback) const;
    bool CanBeHeard(const AudioClip& clip) const;
    void Advance(Playback& playback, float seconds);

    const Assets& assets_;
    SoundOutput output_;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, AudioClip> sounds_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    Ref<AudioListener> listener_;
    std::vector<float> recording_;
};

}  // namespace engine
