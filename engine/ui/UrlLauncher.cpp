/*
 * Checks addresses and passes them to one replaceable launcher, which records them until another
 * is installed. The system launcher looks up `xdg-open`, starts it in a grandchild process and
 * learns through a pipe whether the exec worked. Both launchers apply `isWebAddress` before doing
 * anything else.
 */
#include "engine/ui/UrlLauncher.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::ui {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::unique_ptr<UrlLauncher>& installed()
{
    static std::unique_ptr<UrlLauncher> launcher = std::make_unique<RecordingUrlLauncher>();
    return launcher;
}

} // namespace

bool isWebAddress(std::string_view address)
{
    std::string_view rest;
    if (startsWithIgnoringCase(address, "https://")) {
        rest = address.substr(8);
    } else if (startsWithIgnoringCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    for (const char c : address) {
        // The unsigned value keeps bytes from 0x80 up, as in UTF-8 text, from comparing as
        // negative and being refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

UrlLauncher& UrlLauncher::current() { return *installed(); }

void UrlLauncher::install(std::unique_ptr<UrlLauncher> launcher)
{
    if (!launcher) launcher = std::make_unique<RecordingUrlLauncher>();
    // Destroys the previous launcher, so a reference obtained earlier from `current()` must not be
    // used afterwards.
    installed() = std::move(launcher);
}

namespace {

// The first executable `xdg-open` in an absolute directory of PATH; an empty or
// relative entry (which would mean the working directory) is skipped.
std::string findXdgOpen()
{
    const char* path = std::getenv("PATH");
    // The fixed list applies only when PATH is unset; a PATH that is set but empty yields no
    // entries and thus no program.
    std::string_view entries = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!entries.empty()) {
        const size_t colon = entries.find(':');
        const std::string_view entry = entries.substr(0, colon);
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
        if (entry.empty() || entry.front() != '/') continue;
        std::string candidate(entry);
        candidate += "/xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

} // namespace

bool SystemBrowserLauncher::open(const std::string& address)
{
    if (!isWebAddress(address)) {
        log("web: refused to open a non-web address");
        return false;
    }
    std::string program = findXdgOpen();
    if (program.empty()) {
        log("web: cannot open the address: no xdg-open in an absolute PATH directory");
        return false;
    }
    // Everything the child needs is prepared first: between fork and exec only
    // async-signal-safe calls are allowed (SDL runs threads of its own). A failed
    // exec reports its errno through the pipe, which a successful one closes.
    std::string argument = address;
    // These pointers lead into `program` and `argument`, which must stay unchanged until the exec.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    int report[2];
    // Close-on-exec is what signals success: the exec closes the grandchild's write end, and the
    // parent reads end of file instead of an error number.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        log("web: cannot start the browser");
        return false;
    }
    // Fork twice so the browser is adopted by init and never lingers as our zombie.
    const pid_t child = fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        log("web: cannot start the browser");
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(arguments[0], arguments);
            // Saved at once, because `write` may change errno.
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            // `_exit` skips the exit handlers and stream flushing that belong to the parent
            // process.
            _exit(127);
        }
        // When the second fork fails, the middle process reports the error itself.
        if (grandchild < 0) {
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    ::close(report[1]);
    int status = 0;
    // Reaps the middle process, which exits right after forking. Its status is not used; the pipe
    // carries the result.
    waitpid(child, &status, 0);
    int error = 0;
    ssize_t got = 0;
    do {
        // The parent has closed its own write end above; otherwise this read would never reach end
        // of file. A signal merely repeats it.
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got > 0) {
        log(std::string("web: cannot start the browser: ") + std::strerror(error));
        return false;
    }
    // Means that `xdg-open` was started, not that a page appeared.
    return true;
}

bool RecordingUrlLauncher::open(const std::string& address)
{
    if (!isWebAddress(address)) return false;
    opened_.push_back(address);
    return true;
}

} // namespace eng::ui
