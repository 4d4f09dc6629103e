/*
 * Plays sounds through OpenAL, to the speakers or into memory. A Mixer owns the device and one
 * buffer for each short sound; a Voice owns one OpenAL source. A decoded sound plays from the
 * mixer's shared buffer, while a track is read piece by piece into the voice's own small buffers,
 * refilled at each Update. The mixer makes its context current, so it must exist before any voice
 * and outlive them all.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

namespace engine {

// The context is declared last so that it is destroyed first, as OpenAL requires before its device
// is closed.
struct Mixer::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

constexpr float MasterGain = 0.6f;  // headroom for an engine, tyres and music at once
constexpr int StreamBufferCount = 6;
constexpr float StreamBufferTime = 0.15f;  // s

std::unique_ptr<Mixer> Open(ALCdevice* handle, std::vector<ALCint> attributes) {
    if (!handle) return nullptr;
    // The final 0 ends the attribute list.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    auto device = std::make_unique<Mixer::Device>();
    // Owned before the context is made, so a failure there still closes the device.
    device->handle.reset(handle);
    device->context.reset(alcCreateContext(handle, attributes.data()));
    return device->context ? std::make_unique<Mixer>(std::move(device)) : nullptr;
}

void Fill(ALuint buffer, const SoundFormat& format, const std::vector<float>& samples) {
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), format.rate);
}

ALint SourceValue(ALuint source, ALenum parameter) {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    // The last argument keeps a value that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // it reports every sound system that it tries and does not find
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenRecorder() {
    setenv("ALSOFT_DRIVERS", "null", 0);  // a recorder has no use for the machine's sound systems
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, RecordingRate});
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {
    alcMakeContextCurrent(device_->context.get());
    alDistanceModel(AL_NONE);  // distance is already in each voice's gain
    alListenerf(AL_GAIN, MasterGain);
}

Mixer::~Mixer() {
    // Done while the context is still current. OpenAL refuses to delete a buffer that a source
    // still uses, so the voices must be gone by now.
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

unsigned Mixer::BufferOf(const std::shared_ptr<const SoundFile>& file) {
    // A new entry is 0, meaning not yet filled. The map's key keeps the file alive as long as its
    // buffer.
    ALuint& buffer = buffers_[file];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        Fill(buffer, file->format, file->samples.get());
    }
    return buffer;
}

void Mixer::Record(int frames, std::vector<float>& recording) {
    const size_t start = recording.size();
    // Two floats for each frame: 735 frames add 1470. The write position is taken after the
    // resize, which may move the storage.
    recording.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(device_->handle.get(), recording.data() + start, frames);
}

Voice::Voice(Mixer& mixer, const std::shared_ptr<const SoundFile>& file, float startTime, const VoiceMix& mix) {
    alGenSources(1, &source_);
    if (!source_) return;
    // Samples that are set mean a short sound, played from one buffer; a track has none and is
    // streamed below.
    if (file->samples.valid()) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(mixer.BufferOf(file)));
        alSourcef(source_, AL_SEC_OFFSET, startTime);
        Apply(mix);
        alSourcePlay(source_);
        return;
    }
    stream_.emplace(file->path);
    // Seeks by frame: 2.5 s at 44100 a second is frame 110250.
    stream_->Seek(static_cast<int64_t>(startTime * static_cast<float>(file->format.rate)));
    streamBuffers_.resize(StreamBufferCount);
    alGenBuffers(StreamBufferCount, streamBuffers_.data());
    // All buffers start out empty, so the Update below fills them and starts the source.
    emptyBuffers_ = streamBuffers_;
    Update(mix);
}

Voice::~Voice() {
    // The source goes first, since buffers still queued on it cannot be deleted.
    if (source_) alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
}

void Voice::Update(const VoiceMix& mix) {
    if (!source_) return;
    Apply(mix);
    if (stream_) FeedStream(mix.loop);
}

void Voice::Apply(const VoiceMix& mix) const {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL looks along -z
    // A stream loops in FeedStream instead. Looping the source would repeat its queue, and no
    // buffer would ever come back as processed.
    alSourcei(source_, AL_LOOPING, mix.loop && !stream_);
}

void Voice::FeedStream(bool loop) {
    for (int played = SourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &emptyBuffers_.emplace_back());
    }
    // At 44100 a second this is 6615 frames; six such buffers hold 0.9 s at normal pitch, which is
    // how long a frame may take before the sound breaks off.
    const auto frames = static_cast<int64_t>(StreamBufferTime * static_cast<float>(stream_->Format().rate));
    while (!emptyBuffers_.empty()) {
        std::vector<float> samples = stream_->Read(frames);
        // Nothing read means the end of the track. A loop goes back to the start and tries once
        // more; if that is empty too, the loop below stops instead of spinning.
        if (samples.empty() && loop) {
            stream_->Seek(0);
            samples = stream_->Read(frames);
        }
        if (samples.empty()) break;
        Fill(emptyBuffers_.back(), stream_->Format(), samples);
        alSourceQueueBuffers(source_, 1, &emptyBuffers_.back());
        emptyBuffers_.pop_back();
    }
    // Also after a long frame has let the queue run dry.
    const bool hasSound = emptyBuffers_.size() < streamBuffers_.size();
    // A track that has played out has every buffer back in the empty list, so it is not started
    // again.
    if (hasSound && SourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace engine
