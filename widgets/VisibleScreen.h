#pragma once
// The part of the design resolution the window shows: the short screen shows less
// of the tall design than the tall screen.

#include "engine/base/Geometry.h"

namespace screen {

[[nodiscard]] eng::Size visibleSize();
// The shown part as a rectangle from the origin.
[[nodiscard]] eng::Rect visibleRect();

} // namespace screen
