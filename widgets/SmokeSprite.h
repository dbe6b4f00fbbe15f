#pragma once
// A puff of smoke that plays its three frames once, then shows for a moment and
// fades, removing itself. On the field it is placed by world position (a bomb's
// impact); the tap battles place it by screen point.

#include "engine/scene/Sprite.h"
#include "widgets/Vec2WithDepth.h"

class SmokeSprite : public eng::Sprite {
public:
    using eng::Sprite::init;
    static constexpr const char* kName = "SMOKE";

    // At a world position, jittered by up to 10 units on each axis.
    static SmokeSprite* create(const eng::Vec3& world);
    // At a screen point, no depth scaling.
    static SmokeSprite* create(const eng::Vec2& screen);
    bool init(const eng::Vec3& world);
    bool init(const eng::Vec2& screen);

    // Places the puff and scales it to twice the depth scale (no base scale).
    void setWorldPosition(const eng::Vec3& world);
    [[nodiscard]] eng::Vec3 getWorldPosition() const { return worldPosition_; }

private:
    bool initFrame(const char* frame);
    void puff(bool hiddenFirst);

    eng::Vec3 worldPosition_;
    Vec2WithDepth projection_;
    float direction_ = 1.f;
};
