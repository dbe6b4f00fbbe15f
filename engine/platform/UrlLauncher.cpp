/*
 * Checks that an address is a web address and passes it to the installed launcher, which either
 * starts the desktop's browser or just records the address. Until a host installs another, the
 * recording one is in place, so nothing opens by default.
 */
#include "engine/platform/UrlLauncher.h"

#include "engine/base/Log.h"

#include <cctype>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::platform {

namespace {

// Only `text` is lowered, so `prefix` has to be given in lower case.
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
        const auto byte = static_cast<unsigned char>(c);
        // Spaces, control characters and DEL are refused anywhere in the address, not just in the
        // host.
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const size_t at = authority.rfind('@');
    // The host starts after the last @: for "a@b:80/c" the authority is "a@b:80" and the host part
    // "b:80". An empty one, or a port alone such as ":80", is refused below.
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

UrlLauncher& UrlLauncher::current() { return *installed(); }

void UrlLauncher::install(std::unique_ptr<UrlLauncher> launcher)
{
    if (!launcher) launcher = std::make_unique<RecordingUrlLauncher>();
    installed() = std::move(launcher);
}

bool SystemBrowserLauncher::open(const std::string& address)
{
    if (!isWebAddress(address)) {
        log("web: refused to open a non-web address");
        return false;
    }
    // Everything the child needs is prepared first: between fork and exec only
    // async-signal-safe calls are allowed (SDL runs threads of its own).
    char program[] = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program, argument.data(), nullptr};
    // Fork twice so the browser is adopted by init and never lingers as our zombie.
    const pid_t child = fork();
    if (child < 0) {
        log("web: cannot start the browser");
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(program, arguments);
            // Reached only when execvp fails; _exit skips the exit handlers and stream buffers
            // copied from the game.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Reaps the first child, which exits right after its own fork, so the wait is short. The true
    // that follows means the attempt was made, not that a browser opened.
    waitpid(child, &status, 0);
    return true;
}

bool RecordingUrlLauncher::open(const std::string& address)
{
    if (!isWebAddress(address)) return false;
    opened_.push_back(address);
    return true;
}

} // namespace eng::platform
