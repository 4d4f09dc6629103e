/*
 * Adds lines to a size-limited file, opening it anew for each line, and keeps storage failures
 * from reaching the caller.
 */
#include "engine/storage/line_file.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/file_descriptor.h"

namespace engine {

LineFile::LineFile(std::filesystem::path file, std::uintmax_t maxBytes) : path_(std::move(file)), maxBytes_(maxBytes) {}

void LineFile::Append(std::string_view line) {
    try {
        Write(line);
        isFailing_ = false;
    } catch (const std::system_error& error) {
        // Filesystem errors derive from std::system_error too, so a failed rename or size query
        // also ends here.
        if (!std::exchange(isFailing_, true)) LogError("A line was not recorded: {}", error.what());
    }
}

void LineFile::Write(std::string_view line) const {
    // The 1 is the line break. With a limit of 100 and 90 bytes present, a line of 9 still fits
    // and one of 10 starts a new file.
    if (exists(path_) && file_size(path_) + line.size() + 1 > maxBytes_)
        std::filesystem::rename(path_, path_.string() + ".1");

    // Reading is needed as well, for the look at the last byte.
    FileDescriptor file(path_, O_RDWR | O_CREAT | O_APPEND);
    // A line cut short by a full disk must not spoil the next one.
    const bool endsMidLine = file.Size() > 0 && file.ByteAt(file.Size() - 1) != '\n';
    file.Write(fmt::format("{}{}\n", endsMidLine ? "\n" : "", line));
}

}  // namespace engine
