#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

// An open file or folder, for what streams cannot do. Failures throw std::system_error naming the path.
class FileDescriptor {
public:
    // `flags` are open(2)'s. A file it makes is private to the user.
    FileDescriptor(std::filesystem::path file, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // False when someone else holds the lock. It ends with this object or with the process, however that dies.
    bool TryLock();
    std::uintmax_t Size() const;
    char ByteAt(std::uintmax_t offset) const;
    void Write(std::string_view bytes);
    void FlushToDisk();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace engine
