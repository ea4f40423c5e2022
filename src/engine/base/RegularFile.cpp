#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Empty for a regular file.
std::string_view KindProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode)) return "is a character device, not a regular file";
    if (S_ISBLK(mode)) return "is a block device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RegularFile::Problem(const std::filesystem::path& path) {
    struct stat info {};
    // A path that cannot be looked at is left to the open, which says why.
    if (::stat(path.c_str(), &info) != 0) return {};
    return std::string(KindProblem(info.st_mode));
}

namespace {

// Opens without waiting (a FIFO put there after the check would make the open wait) and checks
// again what was opened. A failed open leaves its errno in openError.
FileHandle OpenRegular(const std::filesystem::path& path, int flags, std::string& error, int& openError) {
    openError = 0;
    error = RegularFile::Problem(path);
    if (!error.empty()) return {};
    FileHandle file(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644));
    if (!file) {
        openError = errno;
        error = std::strerror(openError);
        return {};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = std::strerror(errno);
        return {};
    }
    if (const std::string_view kind = KindProblem(info.st_mode); !kind.empty()) {
        error = std::string(kind);
        return {};
    }
    // Reads and writes of a regular file block as usual; the flag only kept the open from waiting.
    const int status = ::fcntl(file.get(), F_GETFL);
    if (status >= 0) ::fcntl(file.get(), F_SETFL, status & ~O_NONBLOCK);
    return file;
}

}  // namespace

FileHandle RegularFile::OpenForAppend(const std::filesystem::path& path, std::string& error) {
    int openError = 0;
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, error, openError);
}

FileHandle RegularFile::OpenForReading(const std::filesystem::path& path, std::string& error) {
    int openError = 0;
    FileHandle file = OpenRegular(path, O_RDONLY, error, openError);
    if (openError == ENOENT) error.clear();
    return file;
}

bool RegularFile::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace engine
