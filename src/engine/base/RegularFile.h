#pragma once
// Opening the files the game keeps by itself (its log, record files, the save store, the
// navigation cache) only when they are regular files. A FIFO in their place blocks the open or every write, a
// device swallows what is written and a folder cannot be written, so such a path is refused with the reason;
// the caller says so and the run goes on without that file.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// An owned file descriptor, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int get() const { return fd_; }
    // The caller owns the descriptor from now on.
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

struct RegularFile {
    // Why the path cannot be written as a regular file ("is a FIFO, not a regular file"); empty
    // when it is one or when nothing is there. A symbolic link counts as what it points to.
    static std::string Problem(const std::filesystem::path& path);
    // Opens the path for appending, creating it when missing. Anything but a regular file is
    // refused with the reason in error. The open does not wait (a FIFO put there after the check
    // would make it), and what was opened is checked again.
    static FileHandle OpenForAppend(const std::filesystem::path& path, std::string& error);
    // Opens the path for reading, refusing anything but a regular file as OpenForAppend does. A
    // missing file gives no handle and no error.
    static FileHandle OpenForReading(const std::filesystem::path& path, std::string& error);
    // Writes all of the bytes, going on after short writes and interruptions; false on failure
    // (errno says why).
    static bool WriteAll(int fd, std::string_view bytes);
};

}  // namespace engine
