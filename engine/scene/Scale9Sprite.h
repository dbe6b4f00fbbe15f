#pragma once
// A picture stretched in nine pieces: the corners keep their size, the edges stretch
// along one axis and the centre along both, so a frame or a bar can take any size.
// Cap insets are (left cap, top cap, centre width, centre height) in the picture's
// pixels from its top-left corner; empty insets take the middle third each way.

#include "engine/scene/Node.h"

#include <string>

namespace eng {

class Sprite;
class SpriteFrame;

class Scale9Sprite : public Node {
public:
    using Node::init;
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init(Sprite* picture, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    [[nodiscard]] const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    // The picture's own size.
    [[nodiscard]] Size getOriginalSize() const;

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

private:
    Sprite* picture_ = nullptr;
    Rect capInsets_;
};

} // namespace eng
