/*
 * Opens a sound file through libsndfile and hands out its samples as floats; when the open fails
 * or the file is turned down, Seek does nothing and Read gives an empty list.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <cstdio>
#include <mutex>

namespace engine {

SoundReader::SoundReader(const std::string& path) : file_(nullptr, sf_close) {
    static std::mutex opening;  // libsndfile keeps the outcome of an open in globals
    const std::lock_guard lock(opening);
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) file_.reset();
    format_ = {info.channels, info.samplerate, info.frames};
}

void SoundReader::Seek(int64_t frame) {
    if (file_) sf_seek(file_.get(), frame, SEEK_SET);
}

std::vector<float> SoundReader::Read(int64_t frames) {
    if (!file_) return {};
    std::vector<float> samples(frames * format_.channels);
    // libsndfile counts in frames, so 100 stereo frames read keep 200 floats.
    samples.resize(sf_readf_float(file_.get(), samples.data(), frames) * format_.channels);
    return samples;
}

}  // namespace engine
