#pragma once
// A private X display for measuring the real window: Xvfb with a window manager,
// the programs started on it, xdotool to act as the player, and pictures of the
// screen. Every process started here is ended when the session goes.

#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// What is missing to open one ("" when Xvfb, a window manager and xdotool are there).
std::string missingDisplayTools();

class XSession {
public:
    // Starts Xvfb (1280 × 1024) and the window manager; null when either fails.
    static std::optional<XSession> start();
    XSession(XSession&& other) noexcept;
    XSession& operator=(XSession&&) = delete;
    XSession(const XSession&) = delete;
    ~XSession();

    [[nodiscard]] const std::string& display() const { return display_; }
    [[nodiscard]] pid_t serverPid() const { return server_; }

    // Starts `arguments` on the display with `environment` added; the process id.
    pid_t launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    // xdotool with `arguments` on this display; its output, or nothing when it failed.
    std::optional<std::string> xdotool(const std::string& arguments) const;
    // The screen as it is now.
    [[nodiscard]] std::optional<eng::Image> screen() const;

private:
    XSession() = default;
    std::string display_;
    std::string frameBufferDir_;
    pid_t server_ = -1;
    std::vector<pid_t> started_;
};

// Processor time a process has used so far, in seconds; negative once it is gone.
double cpuSeconds(pid_t pid);
// A "VmHWM:"-style line of /proc/PID/status in megabytes.
double statusMegabytes(pid_t pid, const char* field);
// Waits up to `seconds` for `pid` to end; its exit status, or -1.
int waitForExit(pid_t pid, double seconds);

} // namespace bench
