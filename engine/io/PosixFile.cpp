#include "engine/io/PosixFile.h"

#include "engine/base/Log.h"
#include "engine/io/StorageCommit.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace eng::posix_file {

namespace {
// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close itself succeeded (NFS reports late errors here).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name no other write of this process uses; O_EXCL guards against another
// process and against a leftover of an earlier crash.
std::string temporaryNameFor(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The writing process of a temporary file named "<target>.tmp-PID-N", if the name
// has that form.
std::optional<pid_t> writerOf(std::string_view name, std::string_view target)
{
    if (name.size() <= target.size() + kTemporaryMark.size() || name.substr(0, target.size()) != target ||
        name.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark)
        return std::nullopt;
    const std::string_view rest = name.substr(target.size() + kTemporaryMark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-') return std::nullopt;
    unsigned counter = 0;
    const auto [counterEnd, counterError] = std::from_chars(end + 1, rest.data() + rest.size(), counter);
    if (counterError != std::errc() || counterEnd != rest.data() + rest.size()) return std::nullopt;
    return pid;
}

bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

Descriptor createTemporary(const std::string& path, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = temporaryNameFor(path);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
    }
    return Descriptor(-1);
}

// The rename is only durable once the directory entry itself reaches the disk.
void syncDirectory(const std::string& directory)
{
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

WriteOutcome fail(const std::string& path, const char* step, int error)
{
    const std::string failure = std::string(step) + ": " + std::strerror(error);
    logOnce("write:" + path, "cannot write " + path + " (" + failure + ")");
    return {failure};
}

// The file at `path` also under `previousPath`: a hard link renamed into place, or,
// where the file system has no links, a copy written the same crash-safe way.
void keepPrevious(const std::string& path, const std::string& previousPath)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // A kill between keeping the previous generation and renaming the new file in
    // leaves both names on one inode; renaming a link onto its own inode does nothing
    // and would leave the link behind, and the previous generation is there already.
    struct stat previous {};
    if (::lstat(previousPath.c_str(), &previous) == 0 && previous.st_ino == info.st_ino &&
        previous.st_dev == info.st_dev)
        return;
    const std::string linkPath = temporaryNameFor(previousPath);
    if (::link(path.c_str(), linkPath.c_str()) == 0) {
        if (::rename(linkPath.c_str(), previousPath.c_str()) == 0) return;
        ::unlink(linkPath.c_str());
    }
    const auto old = readWhole(path);
    if (!old || !replaceAtomically(previousPath, *old))
        logOnce("previous:" + previousPath, "cannot keep the previous " + path + " as " + previousPath);
}

WriteOutcome replace(const std::string& path, const std::string& contents, const std::string* previousPath)
{
    std::string temporaryPath;
    Descriptor file = createTemporary(path, temporaryPath);
    if (!file.valid()) return fail(path, "create temporary file", errno);

    // A replaced file keeps the permissions it had.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(file.get(), old.st_mode & 07777);

    const char* failedStep = nullptr;
    int error = 0;
    auto noteFailure = [&](const char* step) {
        if (failedStep) return;
        failedStep = step;
        error = errno;
    };
    if (!writeAll(file.get(), contents.data(), contents.size()))
        noteFailure("write");
    else if (::fsync(file.get()) != 0)
        noteFailure("flush");
    if (!file.close()) noteFailure("close");
    if (failedStep) {
        ::unlink(temporaryPath.c_str());
        return fail(path, failedStep, error);
    }
    if (previousPath) keepPrevious(path, *previousPath);
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporaryPath.c_str());
        return fail(path, "rename", renameError);
    }
    syncDirectory(directoryOf(path));
    storage_commit::fileReplaced();
    return {};
}
} // namespace

ReadOutcome readWholeSayingWhy(const std::string& path, size_t maxBytes)
{
    // Non-blocking, so a FIFO put where a file belongs does not wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.valid()) return {std::nullopt, errno};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return {std::nullopt, errno};
    if (!S_ISREG(info.st_mode) || static_cast<uintmax_t>(info.st_size) > maxBytes) return {};

    std::string contents;
    // One byte more than the size, so the read that finds the end needs no growth.
    contents.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // The file may grow while it is read; keep reading until the end.
        if (filled == contents.size()) {
            if (filled > maxBytes) return {};
            contents.resize(contents.size() + 4096);
        }
        const ssize_t got = ::read(file.get(), contents.data() + filled, contents.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, errno};
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    if (filled > maxBytes) return {};
    contents.resize(filled);
    return {std::move(contents), 0};
}

std::optional<std::string> readWhole(const std::string& path, size_t maxBytes)
{
    return readWholeSayingWhy(path, maxBytes).contents;
}

bool writeWhole(const std::string& path, const std::string& contents)
{
    // Not truncated on opening: what stands there is first checked to be a file.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!file.valid()) return false;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(file.get(), 0) != 0) return false;
    const bool written = writeAll(file.get(), contents.data(), contents.size());
    return file.close() && written;
}

bool entryExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                        static_cast<int64_t>(info.st_size),
                        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool replaceAtomically(const std::string& path, const std::string& contents)
{
    return replace(path, contents, nullptr).ok();
}

WriteOutcome replaceSayingWhy(const std::string& path, const std::string& contents)
{
    return replace(path, contents, nullptr);
}

WriteOutcome replaceKeepingPrevious(const std::string& path, const std::string& contents,
                                    const std::string& previousPath)
{
    return replace(path, contents, &previousPath);
}

WriteOutcome moveKeepingPrevious(const std::string& from, const std::string& path, const std::string& previousPath)
{
    keepPrevious(path, previousPath);
    if (::rename(from.c_str(), path.c_str()) != 0) return fail(path, "rename", errno);
    syncDirectory(directoryOf(path));
    return {};
}

int removeAbandonedTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string targetName = target.filename().string();
    std::error_code error;
    fs::directory_iterator entries(target.has_parent_path() ? target.parent_path() : fs::path("."), error);
    std::vector<fs::path> abandoned;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const auto writer = writerOf(entries->path().filename().string(), targetName);
        if (writer && *writer != ::getpid() && !isRunning(*writer)) abandoned.push_back(entries->path());
    }
    int removed = 0;
    for (const fs::path& file : abandoned) {
        std::error_code removeError;
        if (fs::remove(file, removeError)) ++removed;
    }
    return removed;
}

} // namespace eng::posix_file
