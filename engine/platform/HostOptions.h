#pragma once
// The command line of the game program:
//   peace [--headless] [--script FILE|-] [--save-dir DIR] [--resources DIR]
//         [--seed N] [--start-time EPOCH_MS] [--size WxH] [--no-ads] [--ad-fail FAILURE]
//         [--fullscreen] [--fps N] [--import FILE] [--version] [--help]
//   peace --export FILE [--save-dir DIR]
// `--script` implies `--headless`; a headless run without a script reads its
// commands from standard input. A value may follow its flag as the next argument
// or after "=" (`--save-dir=DIR`).

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng::platform {

struct HostOptions {
    bool headless = false;
    // Empty or "-" reads standard input.
    std::string scriptPath;
    // Empty: the platform's default writable directory.
    std::string saveDir;
    // Empty: the resources/ folder beside the program.
    std::string resourceDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> startTimeMs;
    // The window size the design resolution is chosen from; unset on the desktop
    // means "fit the screen".
    std::optional<Size> windowSize;
    // The stand-in ad networks draw nothing (the scheduling still runs).
    bool adsOff = false;
    // How their loads fail (AdStandInOptions.h); empty leaves it to the settings.
    std::string adFailure;
    // The window covers the screen (letterboxed) from the start.
    bool fullscreen = false;
    // The most frames a second the window draws; unset: the display's refresh
    // (vsync), or 60 where the display does not pace the frames.
    std::optional<int> framesPerSecond;
    // Write the save folder's game to this file and end, without a window.
    std::string exportPath;
    // Make the game in this file the save folder's before the game starts.
    std::string importPath;
    bool helpWanted = false;
    bool versionWanted = false;
};

struct HostOptionsResult {
    HostOptions options;
    // Set when the command line cannot be understood.
    std::string error;
};

HostOptionsResult parseHostOptions(int argc, const char* const* argv);
const char* hostUsage();
// "peace VERSION", the line `--version` prints.
std::string versionLine();

} // namespace eng::platform
