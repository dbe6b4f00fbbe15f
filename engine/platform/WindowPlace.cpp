#include "engine/platform/WindowPlace.h"

namespace eng::platform {

namespace {

// A window smaller than this a side shows the game too small to tap.
constexpr int kSmallestSide = 160;

bool inside(const WindowPlace& window, const WindowPlace& screen)
{
    return window.x >= screen.x && window.y >= screen.y && window.x + window.width <= screen.x + screen.width &&
           window.y + window.height <= screen.y + screen.height;
}

} // namespace

std::optional<WindowPlace> placeOnScreens(const WindowPlace& saved, const std::vector<WindowPlace>& screens)
{
    if (saved.width < kSmallestSide || saved.height < kSmallestSide) return std::nullopt;
    for (const WindowPlace& screen : screens)
        if (inside(saved, screen)) return saved;
    return std::nullopt;
}

} // namespace eng::platform
