#pragma once
// Starts the game again inside the running program, as a new start would after the
// splash: the running scene goes first (its parts let go of what they hold and save
// what they save), then `change` replaces the store's game, then the scene the store
// names follows (the main scene, or the opening of a new game). The main scene
// credits the time away once, as after any start.

#include <functional>

namespace gamerestart {

void restartAfter(std::function<void()> change);

} // namespace gamerestart
