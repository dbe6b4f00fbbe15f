/*
 * Places a sprite on screen from a 3-D world position. Each new position is stored, projected and
 * shifted to the visible area, then the projection's scale sizes the picture. Range checks and
 * facing read the stored position, so they follow the last one set.
 */
#include "widgets/DepthBaseSprite.h"

#include "engine/scene/Director.h"
#include "state/GameManager.h"
#include "widgets/TwoFrameAnimation.h"

namespace {

// The people's depth scale: a sprite drawn at picture size is far too big for the field.
constexpr double kFieldScale = 0.3;

} // namespace

void DepthBaseSprite::placeProjected(eng::Node& node, Vec2WithDepth& projection, const eng::Vec3& world)
{
    projection.setWorldPosition(world);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    projection.x += visible.width / 2.f;
    // A visible height of 1136 adds 568 and one of 960 adds 392, so the field keeps its distance
    // from the top edge.
    projection.y += visible.height - 568.f;
    node.setPosition(projection.x, projection.y);
}

void DepthBaseSprite::setWorldPosition(const eng::Vec3& world)
{
    worldPosition_ = world;
    placeProjected(*this, projection_, world);
    // Read only after placeProjected has put this position into projection_; earlier it would
    // belong to the previous one.
    const double s = projection_.getScale();
    setScaleX(static_cast<float>(s * kFieldScale * baseScale_ * direction_));
    setScaleY(static_cast<float>(s * kFieldScale * baseScale_));
}

eng::Vec3 DepthBaseSprite::getWorldPosition() const { return worldPosition_; }

bool DepthBaseSprite::checkRange(const eng::Vec2& step) const
{
    const float x = worldPosition_.x + step.x;
    // The step is a ground vector, so its y moves the depth z.
    const float z = worldPosition_.z + step.y;
    const float nearest = GameManager::is4inch() ? 200.f : 120.f;
    return x >= -200.f && x <= 200.f && z >= -180.f && z <= nearest;
}

void DepthBaseSprite::autoDirection(const eng::Vec3& target) { direction_ = worldPosition_.x < target.x ? -1.f : 1.f; }

void DepthBaseSprite::makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times)
{
    runAction(makeTwoFrameAnimation(frameA, frameB, delay, times));
}
