#pragma once
// Puts every engine-wide service back as a fresh program finds it: no scene, no
// timers, actions or listeners, the default window and design size, the real
// clock, the system random source, silent audio, no text input, no loaded sheets.
// Run before and after every test of this program, so no test leans on what an
// earlier one left behind.

namespace engine_testing {

void resetEngine();

} // namespace engine_testing
