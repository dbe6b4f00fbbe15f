#pragma once
// The band of the screen that a talk window keeps while a tutorial step has moved it
// to the top or the bottom to explain what lies beneath. A popup that opens
// meanwhile stands in the rest of the screen, shrunk only as far as it must, so the
// window covers none of its title or controls; the finger that points into such a
// popup follows it through the same placement.
//
// One talk keeps the band at a time: it registers where its window stands and takes
// the registration back when it goes.

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>

namespace talk_band {

// Where the window stands now (world points), or nothing when it keeps no band.
using Source = std::function<std::optional<eng::Rect>()>;
void keep(const void* owner, Source source);
// Only the owner's registration is taken back.
void release(const void* owner);
[[nodiscard]] std::optional<eng::Rect> current();

// A popup window's centre and scale.
struct Placement {
    eng::Vec2 centre;
    float scale = 1.f;
};
// Where a popup window of `size` that would stand at `centre` stands clear of the
// band: unchanged when the band leaves it alone.
[[nodiscard]] Placement placeClear(eng::Vec2 centre, eng::Size size);
// `point`, given on a popup window of `size` at `centre`, where that window stands
// clear of the band.
[[nodiscard]] eng::Vec2 pointOnPlacedPopup(eng::Vec2 point, eng::Vec2 centre, eng::Size size);

} // namespace talk_band
