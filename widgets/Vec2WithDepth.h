#pragma once
// A screen point that knows how it was projected from the field's 3-D world: the
// picture depth (where the scale is exactly 1), the eye depth of the viewer and a
// screen offset. Projecting a world point stores the screen point and the scale.

#include "engine/base/Geometry.h"

class Vec2WithDepth : public eng::Vec2 {
public:
    // Every field keeps the defaults: picture depth 1, eye depth 500, no offset.
    void initDepth();
    // Picture depth and eye depth from (first, second).
    void setDepth(const eng::Vec2& depths);
    void setInf(const eng::Vec2& offset);

    // Projects `world`; an eye depth of 0 means "not set up yet" and takes the defaults.
    void setWorldPosition(const eng::Vec3& world);
    [[nodiscard]] float getScale() const { return scale_; }

    [[nodiscard]] float getPictureDepth() const { return pictureDepth_; }
    [[nodiscard]] float getEyeDepth() const { return eyeDepth_; }

private:
    float pictureDepth_ = 0.f;
    float eyeDepth_ = 0.f;
    float offsetX_ = 0.f;
    float offsetY_ = 0.f;
    float scale_ = 0.f;
};
