#pragma once
// A node that shows a rectangle of a texture: a picture file, a frame of a loaded
// sheet, or, with no texture, a flat rectangle of its colour. Changing the texture
// or the frame keeps the node (its place, actions and children stay). Mirroring with
// the flip flags keeps the content size and the anchor.
//
// The sprite retains its texture and the frame it shows. As a frame-animation target
// it takes SpriteFrame handles, so Animate plays sheet frames on it.

#include "engine/render/RenderContext.h"
#include "engine/scene/AnimationFrameTarget.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture;

class Sprite : public Node, public AnimationFrameTarget {
public:
    // An untextured sprite (give it a rectangle with setTextureRect and a colour).
    static Sprite* create();
    // A picture file (resolved against the resource root); null when unreadable.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet; null for an unknown name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // A new texture under the same rectangle (the whole texture if there was none).
    void setTexture(Texture* texture);
    // The picture of a file, shown whole; the sprite stays as it is when unreadable.
    void setTexture(const std::string& filename);
    [[nodiscard]] Texture* getTexture() const { return texture_; }

    // The part of the texture shown (texture pixels, top-left origin); the content
    // size becomes the rectangle's size (or `untrimmedSize`).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }
    [[nodiscard]] bool isTextureRectRotated() const { return rotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet by name; the sprite stays as it is for an unknown name.
    void setSpriteFrame(const std::string& frameName);
    // The frame shown (null when the sprite was given a plain texture rectangle).
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return frame_; }
    [[nodiscard]] bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }

    // Frame animation: `frame` must be a SpriteFrame (anything else is ignored).
    void setAnimationFrame(Ref* frame) override;
    [[nodiscard]] Ref* getAnimationFrame() const override;

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

    // The quad in node space (corners bottom-left, bottom-right, top-right, top-left).
    [[nodiscard]] const QuadCorners& getLocalQuad() const { return quad_; }

private:
    void applyFrame(SpriteFrame* frame);
    void updateQuad();

    Texture* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_; // trimmed centre from the untrimmed centre
    bool flippedX_ = false;
    bool flippedY_ = false;
    QuadCorners quad_{};
};

} // namespace eng
