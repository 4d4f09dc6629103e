/*
 * Loads sounds and moves every playback along by the frame's time, whether or not a device is
 * there to be heard. Begin adds a playback, and each Update computes its mix, ends it or advances
 * it, and gives it a voice once its sound can be heard. Playbacks marked as ended, here or by
 * their source, are dropped in the same Update. In memory mode the mixer then renders that frame's
 * stretch, after all voices have been updated.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Reads only the format; the samples are left to the caller. Gives null when the file cannot be
// opened.
std::shared_ptr<SoundFile> ReadHeader(const Assets& assets, const std::string& key) {
    const std::string path = assets.FullPath(key);
    const SoundReader reader(path);
    return reader.IsOpen() ? std::make_shared<SoundFile>(SoundFile{key, path, reader.Format()}) : nullptr;
}

}  // namespace

Audio::Audio(const Assets& assets, SoundOutput output) : assets_(assets), output_(output) {
    if (output == SoundOutput::None) return;
    mixer_ = output == SoundOutput::Speakers ? Mixer::OpenSpeakers() : Mixer::OpenRecorder();
    if (!mixer_) LogInfo("No sound device: playing silently");
}

// Defined here, where Mixer and Voice are complete types. Members go in reverse order, so the
// playbacks release their voices before the mixer closes the device.
Audio::~Audio() = default;

AudioClip Audio::Sound(const std::string& key) {
    // A failed load leaves an empty clip in this slot, so the next call tries the file again.
    AudioClip& clip = sounds_[key];
    if (clip) return clip;
    const auto file = ReadHeader(assets_, key);
    if (!file) throw FatalError(fmt::format("assets/{}: the sound is missing or unreadable", key));
    if (mixer_) {
        // The task copies the path and the frame count instead of sharing the file, which itself
        // holds the task's result.
        file->samples = std::async(std::launch::async, [path = file->path, frames = file->format.frames] {
            return SoundReader(path).Read(frames);
        });
    }
    return clip = AudioClip(file);
}

Task<AudioClip> Audio::LoadMusic(std::string key) {
    co_await NextFrame();
    // The samples stay unset, which is how CanBeHeard and Voice recognise a track to be streamed.
    co_return AudioClip(ReadHeader(assets_, key));
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    if (clip) Begin({.clip = clip, .oneShot = true, .volume = volume});
}

std::shared_ptr<Audio::Playback> Audio::Begin(Playback playback) {
    // Held by its own pointer, as a handler of the event below may begin another sound and make
    // the vector move.
    const auto begun = playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
    if (begun->oneShot) OneShotPlayed.Raise(begun->clip, begun->volume);
    return begun;
}

VoiceMix Audio::MixOf(const Playback& playback) const {
    VoiceMix mix{.gain = Clamp01(playback.volume)};
    const AudioSource* source = playback.source.Get();
    if (!source) return mix;

    constexpr float LowestPitch = 0.01f;  // a source any slower stands still, and is silent
    mix.gain *= source->pitch > LowestPitch ? Clamp01(source->volume) : 0;
    mix.pitch = source->pitch > LowestPitch ? source->pitch : LowestPitch;
    // A one-shot ends even when its source loops.
    mix.loop = source->loop && !playback.oneShot;
    if (!listener_ || !listener_->IsRunning()) return mix;

    const Vec3 offset = listener_->Object().InverseTransformPoint(source->Object().Position());
    // With a full-volume distance of 5 m, a source 10 m away has a reach of 2 and half the gain;
    // at a blend of 0.5 the gain is 0.75.
    const float reach = glm::length(offset) / source->fullVolumeDistance;
    mix.gain *= Lerp(1.0f, reach > 1 ? 1 / reach : 1, source->spatialBlend);
    // Within the full-volume distance the direction turns gradually to straight ahead, so a source
    // passing through the listener does not jump from side to side.
    mix.direction = Lerp(ForwardAxis, Normalized(offset), source->spatialBlend * Clamp01(reach));
    return mix;
}

// A recording waits for the decoder, so that it is the same every time; the speakers never hold up a frame.
bool Audio::CanBeHeard(const AudioClip& clip) const {
    const auto& samples = clip.File()->samples;
    if (!mixer_) return false;
    if (!samples.valid() || output_ == SoundOutput::Memory) return true;
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Audio::Advance(Playback& playback, float seconds) {
    const VoiceMix mix = MixOf(playback);
    const float duration = playback.clip.Duration();
    // Wrapped before the end is tested, so a loop never ends here: 10.5 s into a 10 s sound
    // becomes 0.5 s.
    if (mix.loop) playback.time = std::fmod(playback.time, duration);
    playback.ended = playback.ended || playback.time >= duration;
    if (playback.ended) return;

    if (playback.voice) {
        playback.voice->Update(mix);
    } else if (CanBeHeard(playback.clip)) {
        // Time has run on while the sound was being decoded, so a voice made 0.2 s late starts 0.2
        // s into the sound.
        playback.voice = std::make_shared<Voice>(*mixer_, playback.clip.File(), playback.time, mix);
    }
    playback.time += seconds * mix.pitch;
}

void Audio::Update(float seconds) {
    for (const auto& playback : playbacks_) Advance(*playback, seconds);
    std::erase_if(playbacks_, [](const auto& playback) { return playback->ended; });
    // A frame of 1/60 s records 735 stereo pairs.
    if (mixer_ && output_ == SoundOutput::Memory)
        mixer_->Record(RoundToInt(seconds * Mixer::RecordingRate), recording_);
}

}  // namespace engine
