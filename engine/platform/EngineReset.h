#pragma once
// The engine's process-wide services, known in one place. Each keeps its own
// accessor (code below the platform cannot reach up to this list), and this is
// where they are all put back together: the director (scenes, timers, actions,
// listeners, the window and design size), the texture and sheet caches, the clock,
// the random source, the audio, the text input, the address opener and the social
// posts' answers.

namespace eng::platform {

// Puts every service back as a fresh program finds it: no scene and no timers,
// actions or listeners, no render context, the default window and design size, no
// loaded sheets or textures, the real clock, the system random source, silent audio,
// no text input, a recording address opener, no queued answers. The file roots are
// left alone: the host or the test sets them.
void resetEngine();

} // namespace eng::platform
