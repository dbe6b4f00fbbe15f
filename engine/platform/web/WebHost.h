#pragma once
// The game in a browser page (the emscripten build). The page's frame callback
// drives every frame (there is no loop of our own); the canvas keeps the portrait
// design and sits letterboxed in the page; the mouse and touches are fingers,
// Escape is the back key; the page being hidden or shown again is the background
// and foreground hooks, so time away is credited when the tab comes back. Saves
// live in the browser's storage (BrowserStorage.h), web addresses open in a new
// tab, and sound starts with the first tap (the page's script resumes it). After
// the first frame the page fetches the second package of files (LateFiles.h) and
// says when they are in; while a frame shows a picture still on its way, the page
// dims the game behind a loading notice.

#include "engine/platform/RunOptions.h"

namespace eng {
class Application;
}

namespace eng::platform {

class WebHost {
public:
    // The application is borrowed and must live as long as the page.
    WebHost(Application& application, const RunOptions& options);
    // Opens the canvas and hands the frames to the browser; returns only when the
    // game could not start (the exit status), else the page runs it from then on.
    int run();

private:
    Application& application_;
    RunOptions options_;
};

} // namespace eng::platform
