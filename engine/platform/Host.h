#pragma once
// The program's entry into the engine: reads the command line, sets up file
// access, the random source and the clock, then runs the game in a window or
// headless (see HostOptions.h for the flags).

namespace eng {
class Application;
}

namespace eng::platform {

// The exit status: 0 unless the command line was wrong or the game failed.
int runHost(int argc, char** argv, Application& application);

} // namespace eng::platform
