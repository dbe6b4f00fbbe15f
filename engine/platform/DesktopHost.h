#pragma once
// The game in a portrait SDL window: the mouse and touches are fingers, Escape
// (and the Android back key) is the back key, minimising and restoring are the
// background and foreground hooks, closing the window ends the game after it
// saved. Typing goes to the text field being edited, with IME composition. F11
// switches to and from fullscreen (the design area letterboxed), M mutes and
// unmutes, kept with the volumes in the writable folder (PlayerSettings.h). Frames
// are paced by FramePacer: the display's refresh, fewer while unfocused, none
// while minimised. Without a display it says so and ends with status 2.

#include "engine/platform/RunOptions.h"

namespace eng {
class Application;
}

namespace eng::platform {

class DesktopHost {
public:
    // The application is borrowed.
    DesktopHost(Application& application, const RunOptions& options);
    // Opens the window, launches the game and runs until it ends; the exit status.
    int run();

private:
    Application& application_;
    RunOptions options_;
};

// The window size for a portrait design of `design` on a usable screen area:
// as tall as fits with a margin, the design's shape, never wider than the screen.
Size portraitWindowSize(Size design, Size usableScreen);

} // namespace eng::platform
