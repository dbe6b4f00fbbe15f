#include "widgets/Vec2WithDepth.h"

void Vec2WithDepth::initDepth()
{
    pictureDepth_ = 1.f;
    eyeDepth_ = 500.f;
    offsetX_ = 0.f;
    offsetY_ = 0.f;
}

void Vec2WithDepth::setDepth(const eng::Vec2& depths)
{
    pictureDepth_ = depths.x;
    eyeDepth_ = depths.y;
}

void Vec2WithDepth::setInf(const eng::Vec2& offset)
{
    offsetX_ = offset.x;
    offsetY_ = offset.y;
}

void Vec2WithDepth::setWorldPosition(const eng::Vec3& world)
{
    if (eyeDepth_ == 0.f) initDepth();
    // Nearer points (larger z) grow and sit lower on the screen; far ground points
    // run toward the horizon at offset y + (eye depth - picture depth).
    const float s = (pictureDepth_ - eyeDepth_) / (world.z - eyeDepth_);
    scale_ = s;
    x = offsetX_ + s * world.x;
    y = (s * -world.z + offsetY_) + s * world.y;
}
