/*
 * Draws the part of a sprite that a percentage selects. The setters store clamped values, and
 * getShownFraction turns them into a rectangle in fractions of the content. On each draw that
 * rectangle is mapped onto the sprite's trimmed quad, cut out and sent to the renderer in world
 * space. Nothing is cached between draws, so a changed setting shows the next time the timer is
 * drawn.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/QuadMath.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return create_func<ProgressTimer>::create(sprite); }

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

ProgressTimer::~ProgressTimer()
{
    if (sprite_) sprite_->release();
}

bool ProgressTimer::init(Sprite* sprite)
{
    // Failing here, together with setSprite ignoring null, means that an initialised timer keeps a
    // picture for life.
    if (!sprite) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    changeRate_ = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (!sprite) return;
    assignRetained(sprite_, sprite);
    // The size is taken once; if the sprite is resized later, the timer follows only after another
    // setSprite.
    setContentSize(sprite->getContentSize());
}

Rect ProgressTimer::getShownFraction() const
{
    const float alpha = percentage_ / 100.f;
    // Along a changing axis the shown span is alpha; along a fixed one it is whole.
    const Vec2 half{((1.f - changeRate_.x) + alpha * changeRate_.x) * 0.5f,
                    ((1.f - changeRate_.y) + alpha * changeRate_.y) * 0.5f};
    Vec2 min = midpoint_ - half;
    Vec2 max = midpoint_ + half;
    // Shifts a span that sticks out back inside 0..1 without changing its length. With midpoint x
    // 0, rate x 1 and 40 percent, half is 0.2, so -0.2..0.2 becomes 0..0.4 and the bar fills from
    // the left.
    auto fit = [](float& low, float& high) {
        if (low < 0.f) {
            high -= low;
            low = 0.f;
        }
        if (high > 1.f) {
            low -= high - 1.f;
            high = 1.f;
        }
        low = std::max(low, 0.f);
    };
    fit(min.x, max.x);
    fit(min.y, max.y);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ProgressTimer::draw(RenderContext& context, const AffineTransform& nodeToWorld)
{
    if (!sprite_ || percentage_ <= 0.f) return;
    // Both opacities are 0..255, so the product is scaled back: 128 and 128 give 64.
    const uint8_t opacity = static_cast<uint8_t>(sprite_->getOpacity() * getDisplayedOpacity() / 255);
    if (opacity == 0) return;
    const Rect shown = getShownFraction();
    if (shown.size.width <= 0.f || shown.size.height <= 0.f) return;

    // Fractions of the content; the sprite's trimmed quad may cover only part of it.
    const Size content = sprite_->getContentSize();
    const QuadCorners& quad = sprite_->getLocalQuad();
    const Vec2 q0 = quad.corner[0].position;
    const Vec2 q2 = quad.corner[2].position;
    const float qw = q2.x - q0.x, qh = q2.y - q0.y;
    // Keeps the divisions by qw and qh below from dividing by zero.
    if (qw <= 0.f || qh <= 0.f) return;
    // With content 100 wide and a quad from x 10 to 60, fraction 0.35 is x 35 and lands at 0.5 of
    // the quad; 0.05 lies in the trimmed margin and clamps to 0.
    auto toQuadX = [&](float f) { return std::clamp((f * content.width - q0.x) / qw, 0.f, 1.f); };
    auto toQuadY = [&](float f) { return std::clamp((f * content.height - q0.y) / qh, 0.f, 1.f); };
    const float fx0 = toQuadX(shown.getMinX()), fx1 = toQuadX(shown.getMaxX());
    const float fy0 = toQuadY(shown.getMinY()), fy1 = toQuadY(shown.getMaxY());
    // The shown part lies wholly in the trimmed margin, so there is nothing to draw yet.
    if (fx1 <= fx0 || fy1 <= fy0) return;

    QuadCorners part = subQuad(quad, fx0, fy0, fx1, fy1);
    for (QuadVertex& corner : part.corner)
        corner.position = nodeToWorld.apply(corner.position);
    context.drawQuad(sprite_->getTexture(), part, modulate(sprite_->getColor(), getDisplayedColor(), opacity));
}

} // namespace eng
