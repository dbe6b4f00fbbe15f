#pragma once
// A gauge that shows part of a sprite. Bar type: the shown part grows from the
// midpoint (fractions of the sprite, (0, 0) bottom-left) along the change rate:
// rate (1, 0) with midpoint (0, y) fills from the left, rate (0, 1) with midpoint
// (x, 0) fills upward. The sprite is retained and drawn in the timer's place (its
// own position is not used); its colour and opacity combine with the timer's.

#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    using Node::init;
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    bool init(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    [[nodiscard]] Type getType() const { return type_; }
    void setMidpoint(const Vec2& midpoint);
    [[nodiscard]] const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    [[nodiscard]] const Vec2& getBarChangeRate() const { return changeRate_; }
    // 0..100 (clamped).
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return percentage_; }

    // A new picture (the gauge keeps its settings).
    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* getSprite() const { return sprite_; }

    // The shown part in fractions of the sprite: (min x, min y, width, height).
    [[nodiscard]] Rect getShownFraction() const;

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::BAR;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.f, 1.f};
    float percentage_ = 0.f;
};

} // namespace eng
