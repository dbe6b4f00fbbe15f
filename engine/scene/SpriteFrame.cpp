/*
 * Builds immutable, reference-counted descriptions of a texture region, which sprites copy their
 * geometry from when a frame is applied.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    // This reference is paired with the release in the destructor, so the texture lives at least
    // as long as the frame.
    texture->retain();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame::~SpriteFrame()
{
    if (texture_) texture_->release();
}

} // namespace eng
