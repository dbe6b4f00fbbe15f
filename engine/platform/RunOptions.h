#pragma once
// How the host runs the game: headless or in a window, what it reads and where it
// writes, how the clock and the random source start. The game's command line
// fills it in.

#include "engine/base/Geometry.h"
#include "engine/platform/ScriptCommand.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng::platform {

struct RunOptions {
    bool headless = false;
    // Empty or "-" reads standard input.
    std::string scriptPath;
    // Commands the game adds to the headless script.
    ScriptExtensions scriptExtensions;
    // Empty: the platform's default writable directory.
    std::string saveDir;
    // Empty: the resources/ folder beside the program.
    std::string resourceDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> startTimeMs;
    // The window size the design resolution is chosen from; unset on the desktop
    // means "fit the screen".
    std::optional<Size> windowSize;
    // The window covers the screen (letterboxed) from the start.
    bool fullscreen = false;
    // The most frames a second the window draws; unset: the display's refresh
    // (vsync), or 60 where the display does not pace the frames.
    std::optional<int> framesPerSecond;
    // Write the save folder's game to this file and end, without a window.
    std::string exportPath;
    // Make the game in this file the save folder's before the game starts.
    std::string importPath;
    // What the window's message box tells the player when another copy holds the
    // save folder (the folder's path follows it); empty shows no box.
    std::string folderInUseText;
};

} // namespace eng::platform
