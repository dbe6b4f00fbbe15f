#pragma once
// How many helper threads Mesa's llvmpipe (OpenGL drawn by the processor) may use.
// By default it starts one per core and wakes them all for every frame: on a
// quiet many-core machine the window's frame then costs nearly twice the
// processor time of drawing it on the calling thread, for a picture the size of
// a window that one core draws well within a frame. Helpers are kept only for
// screens whose tall band would take one core longer than that. Graphics cards'
// drivers never read the variable, and a player's own LP_NUM_THREADS is kept.

#include "engine/base/Geometry.h"

#include <string>

namespace eng::platform {

// The band's pixels one core draws in software well within a frame of 30 a second.
constexpr float SOFTWARE_PIXELS_PER_THREAD = 1.2e6f;

// Helper threads for a window filling `screenPixels` with the `design`'s band
// (0: llvmpipe draws on the calling thread).
[[nodiscard]] int softwareRasterThreads(Size screenPixels, Size design);

// Sets LP_NUM_THREADS for the largest of the screens unless it is set already;
// to be called before the first OpenGL context is made. True when it set it, to be
// withdrawn (withdrawSoftwareRasterThreads) once the renderer has read it, so that
// programs the game opens (the browser) choose for themselves.
bool limitSoftwareRasterThreads(Size largestScreenPixels, Size design);
void withdrawSoftwareRasterThreads();

} // namespace eng::platform
