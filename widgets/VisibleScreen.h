#pragma once
// The part of the design resolution the window shows: the short screen shows less
// of the tall design than the tall screen.

#include "engine/base/Geometry.h"

namespace screen {

[[nodiscard]] eng::Size visibleSize();

} // namespace screen
