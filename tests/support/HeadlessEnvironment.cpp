// Every test program runs without a display or a sound card: SDL is pointed at its
// dummy drivers before any test starts (a caller's own choice is kept).
#include <cstdlib>

namespace {
const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
