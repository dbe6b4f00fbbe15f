#pragma once
// What every tap of a battle sets off besides the damage: a flash where the finger
// landed, one of the four strike sounds, and round the fort four puffs of smoke,
// now and then a flash among them and a little person thrown through the air.
// Every node made here removes itself.

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

namespace TapEffects {

// The flash at `tap` goes into `flashes`, the rest into `effects`. Returns the point
// the puffs gathered round, where the tap battle shows its damage number.
eng::Vec2 strike(eng::Node& flashes, eng::Node& effects, const eng::Vec2& tap);

} // namespace TapEffects
