#pragma once
// The walking rules that people and rare characters share: where a walk onto the
// field starts and ends, and how a wandering step is found.

#include "engine/base/Geometry.h"

#include <optional>

class DepthBaseSprite;

struct FieldEntry {
    eng::Vec3 start;  // off screen, x = ±600
    eng::Vec3 target; // on the field, on the same side
    float direction;  // +1 coming from the right, -1 from the left
};

// A side with equal chance; the target x is 0..200 on the right, -200..0 on the
// left; depth is a whole number in nearZ..farZ (both included).
FieldEntry drawFieldEntry(int nearZ, int farZ);

// Up to 16 random ground steps (angle 0..359°, length 10..60); the first one the
// sprite's walking area accepts, or nothing.
std::optional<eng::Vec2> findWanderStep(const DepthBaseSprite& sprite);
