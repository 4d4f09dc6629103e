#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound_file.h"
#include "engine/core/math.h"

namespace engine {

// How one voice sounds in this frame.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = ForwardAxis;  // in the listener's axes
    bool loop = false;
};

// An open OpenAL device: the speakers, or a recording in memory.
class Mixer {
public:
    static constexpr int RecordingRate = 44100;

    // Both give none when there is no such device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenRecorder();

    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The buffer that holds a short sound, whose decoding must have ended.
    unsigned BufferOf(const std::shared_ptr<const SoundFile>& file);
    // A recorder's next stretch of sound, appended as stereo pairs.
    void Record(int frames, std::vector<float>& recording);

private:
    std::unique_ptr<Device> device_;
    std::map<std::shared_ptr<const SoundFile>, unsigned> buffers_;
};

// One sound being heard, from its making to its end.
class Voice {
public:
    Voice(Mixer& mixer, const std::shared_ptr<const SoundFile>& file, float startTime, const VoiceMix& mix);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Update(const VoiceMix& mix);

private:
    void Apply(const VoiceMix& mix) const;
    void FeedStream(bool loop);

    unsigned source_ = 0;  // 0 when the device has run out of voices
    std::optional<SoundReader> stream_;
    std::vector<unsigned> streamBuffers_;
    std::vector<unsigned> emptyBuffers_;
};

}  // namespace engine
