/*
 * Owns one POSIX descriptor from open to close and turns the errno of a failed call into an
 * exception through Fail.
 */
#include "engine/storage/file_descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

// O_CLOEXEC keeps programs the game starts from inheriting the descriptor, and with it the lock.
// If opening fails the destructor does not run, so close never gets -1.
FileDescriptor::FileDescriptor(std::filesystem::path file, int flags)
    : path_(std::move(file)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) Fail("open");
}

FileDescriptor::~FileDescriptor() {
    close(descriptor_);
}

bool FileDescriptor::TryLock() {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

std::uintmax_t FileDescriptor::Size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) Fail("measure");
    return status.st_size;
}

char FileDescriptor::ByteAt(std::uintmax_t offset) const {
    char byte = 0;
    // pread leaves the file position alone. At or past the end it reads nothing, and the result is
    // '\0'.
    if (pread(descriptor_, &byte, 1, static_cast<off_t>(offset)) < 0) Fail("read");
    return byte;
}

void FileDescriptor::Write(std::string_view bytes) {
    // One write may take only part: if 4 of 10 bytes go out, the next round sends the other 6. An
    // interrupted call is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write");
    }
}

void FileDescriptor::FlushToDisk() {
    if (fsync(descriptor_) != 0) Fail("write");
}

void FileDescriptor::Fail(std::string_view action) const {
    // Copied first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path_.string()));
}

}  // namespace engine
