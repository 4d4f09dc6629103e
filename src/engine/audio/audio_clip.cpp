/*
 * Answers from the shared file's header, so the samples need not be decoded yet.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"

namespace engine {

std::string AudioClip::Key() const {
    return file_ ? file_->key : "";
}

float AudioClip::Duration() const {
    return file_ ? file_->format.Duration() : 0;
}

}  // namespace engine
