#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

struct SoundFormat {
    int channels = 0;
    int rate = 0;  // frames a second
    int64_t frames = 0;

    float Duration() const { return static_cast<float>(frames) / static_cast<float>(rate); }
};

// Decodes a mono or stereo sound file piece by piece.
class SoundReader {
public:
    explicit SoundReader(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    const SoundFormat& Format() const { return format_; }
    void Seek(int64_t frame);
    // Interleaved samples; fewer than asked for at the end of the file.
    std::vector<float> Read(int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    SoundFormat format_;
};

struct SoundFile {
    std::string key;
    std::string path;
    SoundFormat format;
    // A short sound, decoded whole on a worker thread. Not valid for music, which is streamed.
    std::shared_future<std::vector<float>> samples;
};

}  // namespace engine
