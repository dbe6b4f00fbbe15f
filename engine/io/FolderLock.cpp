#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// True when `fd` is still the file named `path`: the holder before us may have
// removed the name between our open and our lock.
bool stillNamed(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
           held.st_dev == named.st_dev;
}

int lockWithoutWaiting(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : path_(folder)
{
#ifdef __EMSCRIPTEN__
    // A browser tab's storage is its own: there is no other copy to keep out.
    state_ = State::Held;
    return;
#endif
    if (!path_.empty() && path_.back() != '/') path_ += '/';
    path_ += kFileName;
    for (int attempt = 0; attempt < 8; ++attempt) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        if (fd_ < 0) {
            failure_ = "open " + path_ + ": " + std::strerror(errno);
            return;
        }
        if (lockWithoutWaiting(fd_) != 0) {
            state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
            failure_ = "lock " + path_ + ": " + std::strerror(errno);
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (stillNamed(fd_, path_)) {
            state_ = State::Held;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    failure_ = "lock " + path_ + ": its file keeps being replaced";
}

FolderLock::~FolderLock()
{
    if (fd_ < 0) return;
    // The name goes before the lock, so the folder is left as it was found; a copy
    // that opened the old name meanwhile sees it gone and tries again.
    ::unlink(path_.c_str());
    ::close(fd_);
}

} // namespace eng
