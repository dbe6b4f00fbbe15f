#pragma once
// Whether the program's window covers the screen, for the game's options: the
// desktop host installs the switch (the browser and the phone have none), the
// headless host a stand-in that only remembers. Every change is kept in the
// player's settings, so the next start opens the window the same way.

#include <functional>

namespace eng::platform {

class WindowMode {
public:
    // `apply` switches the window; the window starts as `fullscreen`.
    static void install(std::function<void(bool fullscreen)> apply, bool fullscreen);
    static void uninstall();

    [[nodiscard]] static bool canSwitch();
    [[nodiscard]] static bool isFullscreen();
    // Switches the window (when it can be) and keeps the choice in the settings.
    static void setFullscreen(bool fullscreen);
};

} // namespace eng::platform
