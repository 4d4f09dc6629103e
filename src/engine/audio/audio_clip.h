#pragma once

#include <memory>
#include <string>

namespace engine {

struct SoundFile;

// A loaded sound, or none. Copies share it, and dropping the last one releases it.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const SoundFile> file) : file_(std::move(file)) {}

    explicit operator bool() const { return file_ != nullptr; }
    auto operator<=>(const AudioClip&) const = default;

    // The asset path it was loaded by; empty for none.
    std::string Key() const;
    float Duration() const;  // s
    const std::shared_ptr<const SoundFile>& File() const { return file_; }

private:
    std::shared_ptr<const SoundFile> file_;
};

}  // namespace engine
