#pragma once
// Where the desktop window stood when the game last ended (in screen coordinates,
// without the frame the window manager adds), and whether it may stand there again:
// the player's screens may have changed since.

#include <optional>
#include <vector>

namespace eng::platform {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// `saved`, when it lies whole inside one of the `screens` (their usable areas) and
// is large enough to play in; nothing otherwise, and the window opens as new.
std::optional<WindowPlace> placeOnScreens(const WindowPlace& saved, const std::vector<WindowPlace>& screens);

} // namespace eng::platform
