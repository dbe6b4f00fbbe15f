/*
 * Draws one picture as a grid of up to nine quads, so that it can fill any content size. The
 * factories make a Sprite and hand it to init, which retains it as the source of texture, quad and
 * colour; it is not added as a child. On each draw, four cuts per axis are worked out twice, as
 * fractions of the picture and as positions in the node, and paired cell by cell. A new size or
 * new insets therefore need no rebuild.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/QuadMath.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace eng {

Scale9Sprite* Scale9Sprite::create(const std::string& filename)
{
    return create_func<Scale9Sprite>::create(Sprite::create(filename), Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets)
{
    // A rectangle of zero size stands for the whole file.
    Sprite* picture = rect.size == Size::ZERO ? Sprite::create(filename) : Sprite::create(filename, rect);
    return create_func<Scale9Sprite>::create(picture, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    // A null frame, as from a failed name lookup, travels on as a null picture and is turned down
    // by init.
    return create_func<Scale9Sprite>::create(frame ? Sprite::createWithSpriteFrame(frame) : nullptr, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName), capInsets);
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Scale9Sprite::~Scale9Sprite()
{
    if (picture_) picture_->release();
}

bool Scale9Sprite::init(Sprite* picture, const Rect& capInsets)
{
    if (!picture) return false;
    assignRetained(picture_, picture);
    capInsets_ = capInsets;
    // The node starts at the picture's natural size, where no piece is stretched.
    setContentSize(picture->getTextureRect().size);
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return picture_ ? picture_->getTextureRect().size : Size::ZERO; }

void Scale9Sprite::draw(RenderContext& context, const AffineTransform& nodeToWorld)
{
    const Size source = getOriginalSize();
    const Size target = getContentSize();
    // Also protects the divisions by the source size below.
    if (source.width <= 0.f || source.height <= 0.f || target.width <= 0.f || target.height <= 0.f) return;
    if (getDisplayedOpacity() == 0) return;

    Rect insets = capInsets_;
    // One empty dimension is enough to replace both: a 30 by 30 picture then gets caps of 10 and a
    // centre of 10 each way.
    if (insets.size.width <= 0.f || insets.size.height <= 0.f) {
        insets = {source.width / 3.f, source.height / 3.f, source.width / 3.f, source.height / 3.f};
    }
    // Cuts of the picture from its bottom-left, in fractions, and where they land.
    const float left = insets.getMinX();
    // The far cap is what remains past the centre: width 30, left 8 and centre 10 leave 12. Insets
    // reaching beyond the picture give 0, not a negative cap.
    const float right = std::max(0.f, source.width - insets.getMaxX());
    const float top = insets.getMinY();
    const float bottom = std::max(0.f, source.height - insets.getMaxY());
    // Caps shrink together when the target is smaller than both of them.
    const float sx = std::min(1.f, target.width / std::max(left + right, 1e-3f));
    const float sy = std::min(1.f, target.height / std::max(top + bottom, 1e-3f));
    const float srcX[4] = {0.f, left / source.width, 1.f - right / source.width, 1.f};
    // Insets count from the top but the cuts run upward, so the bottom cap comes first and the top
    // cap last.
    const float srcY[4] = {0.f, bottom / source.height, 1.f - top / source.height, 1.f};
    const float dstX[4] = {0.f, left * sx, target.width - right * sx, target.width};
    const float dstY[4] = {0.f, bottom * sy, target.height - top * sy, target.height};

    const QuadCorners& picture = picture_->getLocalQuad();
    const Color4B color = modulate(picture_->getColor(), getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Caps of zero width and a centre squeezed to nothing are skipped here.
            if (dstX[column + 1] <= dstX[column] || dstY[row + 1] <= dstY[row]) continue;
            QuadCorners piece = subQuad(picture, srcX[column], srcY[row], srcX[column + 1], srcY[row + 1]);
            // The cut-out piece still has the picture's positions; these are replaced by the
            // stretched ones in the order bottom-left, bottom-right, top-right, top-left, while
            // its texture coordinates stay.
            piece.corner[0].position = {dstX[column], dstY[row]};
            piece.corner[1].position = {dstX[column + 1], dstY[row]};
            piece.corner[2].position = {dstX[column + 1], dstY[row + 1]};
            piece.corner[3].position = {dstX[column], dstY[row + 1]};
            for (QuadVertex& corner : piece.corner)
                corner.position = nodeToWorld.apply(corner.position);
            context.drawQuad(picture_->getTexture(), piece, color);
        }
    }
}

} // namespace eng
