/*
 * Turns a texture, a rectangle of it or a sprite frame into one quad and draws it. Creation from a
 * file, texture or frame runs the matching init through makeSprite, which leads to setTextureRect
 * or applyFrame. Both store rectangle, rotation, trim offset and content size, then let updateQuad
 * rebuild the cached node-space corners; draw only transforms a copy of them. Code that changes
 * one of these fields must call updateQuad afterwards, or the old quad stays in use.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <utility>

namespace eng {

namespace {

// Like create_func, for the several ways a sprite starts.
template <class Init> Sprite* makeSprite(Init&& init)
{
    auto* sprite = new Sprite();
    // A sprite whose init fails has not been autoreleased yet, so it can be deleted outright.
    // Autoreleasing before this check would leave the pool holding a dead pointer.
    if (!init(*sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

Sprite* Sprite::create() { return create_func<Sprite>::create(); }
Sprite* Sprite::create(const std::string& filename)
{
    return makeSprite([&](Sprite& s) { return s.initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return makeSprite([&](Sprite& s) { return s.initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture* texture)
{
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Sprite::~Sprite()
{
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init()
{
    // An empty rectangle makes draw return early, so a sprite made this way shows nothing until it
    // gets a size.
    setTextureRect(Rect::ZERO);
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture* texture = TextureCache::getInstance().addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture* texture = TextureCache::getInstance().addImage(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture)
{
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture) return false;
    // The texture goes in before the rectangle, because setTextureRect ends in updateQuad, which
    // divides by the texture's pixel size.
    assignRetained(texture_, texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

void Sprite::setTexture(Texture* texture)
{
    assignRetained(texture_, texture);
    // A sprite without a rectangle takes the whole texture. Otherwise the rectangle stays and only
    // the texture coordinates need rebuilding: a right edge at pixel 128 is 0.5 in a texture 256
    // wide but 0.25 in one 512 wide.
    if (texture && rect_.size == Size::ZERO) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
        return;
    }
    updateQuad();
}

void Sprite::setTexture(const std::string& filename)
{
    Texture* texture = TextureCache::getInstance().addImage(filename);
    if (!texture) return;
    assignRetained(texture_, texture);
    // The old frame no longer describes what is shown. The setTextureRect call below also clears
    // the rotation and trim offset it left behind.
    if (frame_) {
        frame_->release();
        frame_ = nullptr;
    }
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rotated_ = rotated;
    // With no offset, a rectangle smaller than `untrimmedSize` sits centred in the content box.
    // The content size is set before updateQuad, which reads it back.
    frameOffset_ = Vec2::ZERO;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    // Ignoring null here is what leaves the sprite unchanged for an unknown frame name or an
    // animation frame of another type.
    if (!frame) return;
    assignRetained(frame_, frame);
    applyFrame(frame);
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

void Sprite::applyFrame(SpriteFrame* frame)
{
    // The rectangle keeps the trimmed size while the content size takes the untrimmed one, so
    // frames trimmed differently from equal originals keep the same node box and do not jitter
    // during an animation.
    assignRetained(texture_, frame->getTexture());
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    frameOffset_ = frame->getOffset();
    setContentSize(frame->getOriginalSize());
    updateQuad();
}

void Sprite::setAnimationFrame(Ref* frame) { setSpriteFrame(dynamic_cast<SpriteFrame*>(frame)); }

Ref* Sprite::getAnimationFrame() const { return frame_; }

void Sprite::setFlippedX(bool flipped)
{
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped)
{
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    updateQuad();
}

void Sprite::updateQuad()
{
    const Size content = getContentSize();
    const float w = rect_.size.width;
    const float h = rect_.size.height;
    // Centres the trimmed rectangle in the content box, then shifts it by the trim offset. With
    // content 100x80, rectangle 60x40 and offset (10, 5), the corner lands at (30, 25). Flipping
    // mirrors it within the content box: x becomes 100 - (30 + 60) = 10 and y becomes 80 - (25 +
    // 40) = 15.
    float x0 = (content.width - w) * 0.5f + frameOffset_.x;
    float y0 = (content.height - h) * 0.5f + frameOffset_.y;
    if (flippedX_) x0 = content.width - (x0 + w);
    if (flippedY_) y0 = content.height - (y0 + h);

    Vec2 uv[4]; // bottom-left, bottom-right, top-right, top-left of the picture
    if (texture_) {
        const float tw = static_cast<float>(texture_->getPixelsWide());
        const float th = static_cast<float>(texture_->getPixelsHigh());
        // Texture rows count downwards while node space has y up, so the picture's bottom corners
        // take the larger v.
        if (!rotated_) {
            const float left = rect_.getMinX() / tw, right = (rect_.getMinX() + w) / tw;
            const float top = rect_.getMinY() / th, bottom = (rect_.getMinY() + h) / th;
            uv[0] = {left, bottom};
            uv[1] = {right, bottom};
            uv[2] = {right, top};
            uv[3] = {left, top};
        } else {
            // Stored turned a quarter clockwise: the picture's top edge is the region's right edge.
            const float left = rect_.getMinX() / tw, right = (rect_.getMinX() + h) / tw;
            // The region is `h` wide and `w` tall here, since the rectangle keeps the picture's
            // own unswapped size. A 60x40 picture at the origin of a 200x100 texture covers 40x60
            // pixels, giving right = 0.2 and bottom = 0.6.
            const float top = rect_.getMinY() / th, bottom = (rect_.getMinY() + w) / th;
            uv[0] = {left, top};
            uv[1] = {left, bottom};
            uv[2] = {right, bottom};
            uv[3] = {right, top};
        }
    }
    if (flippedX_) {
        // Only the texture coordinates trade places; the corner positions keep their order. Both
        // flips together amount to a half turn.
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (flippedY_) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    quad_.corner[0] = {{x0, y0}, uv[0]};
    quad_.corner[1] = {{x0 + w, y0}, uv[1]};
    quad_.corner[2] = {{x0 + w, y0 + h}, uv[2]};
    quad_.corner[3] = {{x0, y0 + h}, uv[3]};
}

void Sprite::draw(RenderContext& context, const AffineTransform& nodeToWorld)
{
    if (rect_.size.width <= 0.f || rect_.size.height <= 0.f) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    // Works on a copy, because quad_ must stay in node space for the next draw and for
    // getLocalQuad.
    QuadCorners world = quad_;
    for (QuadVertex& corner : world.corner)
        corner.position = nodeToWorld.apply(corner.position);
    context.drawQuad(texture_, world, Color4B(getDisplayedColor(), opacity));
}

} // namespace eng
