#pragma once
// Moves and hops of the target's position. Each step applies only the change since
// its previous step, so several moves (and anything else that moves the node)
// running at once add up.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    [[nodiscard]] MoveBy* clone() const override;
    [[nodiscard]] MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Toward a fixed end; the distance is taken when the action starts. No reverse.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& end);
    bool init(float duration, const Vec2& end);
    [[nodiscard]] MoveTo* clone() const override;
    [[nodiscard]] MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

// `jumps` parabolic hops of `height` above the straight line to the delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    [[nodiscard]] JumpBy* clone() const override;
    [[nodiscard]] JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 0;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& end, float height, int jumps);
    bool init(float duration, const Vec2& end, float height, int jumps);
    [[nodiscard]] JumpTo* clone() const override;
    [[nodiscard]] JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

} // namespace eng
