#pragma once
// A sprite that lives in the field's 3-D world: the game sets its world position and
// the sprite places and scales itself from the depth projection. Direction mirrors
// the picture (+1 as drawn, -1 mirrored); base scale is the kind's own size factor.
// Both show from the next setWorldPosition.

#include "engine/scene/Sprite.h"
#include "widgets/Vec2WithDepth.h"

#include <string>

class DepthBaseSprite : public eng::Sprite {
public:
    virtual void setWorldPosition(const eng::Vec3& world);
    [[nodiscard]] virtual eng::Vec3 getWorldPosition() const;
    // Whether the world position moved by the ground step (dx, dz) stays on the
    // walking area: -200..200 across, -180..200 deep (-180..120 on the short screen).
    [[nodiscard]] virtual bool checkRange(const eng::Vec2& step) const;
    // Faces `target`: mirrored when it lies to the right (larger world x).
    virtual void autoDirection(const eng::Vec3& target);

    // Runs frameA, frameB (`delay` s each) `times` times, or kRepeatForever.
    // Spelled makeAnimetionPatt before.
    void makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times);

    [[nodiscard]] float getDirection() const { return direction_; }
    void setDirection(float direction) { direction_ = direction; }
    [[nodiscard]] float getBaseScale() const { return baseScale_; }
    void setBaseScale(float scale) { baseScale_ = scale; }
    [[nodiscard]] const Vec2WithDepth& getProjection() const { return projection_; }

    // Projects `world` and moves `node` there, the way every field object is placed:
    // the world origin lands at (half the visible width, visible height - 568), the
    // middle of the tall screen. The screen point is kept in `projection`.
    static void placeProjected(eng::Node& node, Vec2WithDepth& projection, const eng::Vec3& world);

private:
    eng::Vec3 worldPosition_;
    Vec2WithDepth projection_;
    float direction_ = 1.f;
    float baseScale_ = 1.f;
};
