#pragma once
// A rectangle of a texture that a sprite shows: where it lies in the texture, whether
// the packer stored it turned 90 degrees clockwise, and how the trimmed rectangle
// sits in the picture's untrimmed size. A frame retains its texture.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    // `rect` in texture pixels (top-left origin) with the picture's own width and
    // height (not swapped when rotated); `offset` moves the trimmed rectangle's centre
    // from the untrimmed centre (points, y up). Autoreleased; null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole rectangle, untrimmed and unrotated.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    ~SpriteFrame() override;

    [[nodiscard]] Texture* getTexture() const { return texture_; }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    [[nodiscard]] bool isRotated() const { return rotated_; }
    [[nodiscard]] const Vec2& getOffset() const { return offset_; }
    [[nodiscard]] const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    Texture* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace eng
