#pragma once
// One finger on the screen. Locations are in design points: `getLocation` with the
// origin bottom-left (y up), `getLocationInView` with the origin top-left (y down).

#include "engine/base/Geometry.h"

namespace eng {

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location, float viewHeight);

    [[nodiscard]] int getId() const { return id_; }
    [[nodiscard]] Vec2 getLocation() const { return location_; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return previous_; }
    [[nodiscard]] Vec2 getStartLocation() const { return start_; }
    // Location minus previous location.
    [[nodiscard]] Vec2 getDelta() const { return location_ - previous_; }
    [[nodiscard]] Vec2 getLocationInView() const { return toView(location_); }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return toView(previous_); }
    [[nodiscard]] Vec2 getStartLocationInView() const { return toView(start_); }

    // The finger moved (or lifted) at `location`.
    void moveTo(Vec2 location);

private:
    [[nodiscard]] Vec2 toView(Vec2 p) const { return {p.x, viewHeight_ - p.y}; }

    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
    float viewHeight_ = 0.f;
};

} // namespace eng
