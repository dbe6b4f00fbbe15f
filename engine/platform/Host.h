#pragma once
// The program's entry into the engine: sets up file access, the random source and
// the clock, then runs the game in a window or headless, as the options say.

#include "engine/platform/RunOptions.h"

namespace eng {
class Application;
}

namespace eng::platform {

// The exit status: 0 unless the game failed.
int runHost(const RunOptions& options, Application& application);

} // namespace eng::platform
