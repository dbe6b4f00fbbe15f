#pragma once
// Timed moves through the field's 3-D world. Each step applies only what its own
// formula adds since the previous step, so several depth actions (or anything else
// that moves the sprite) running at once add up: a walk with hops on top is a
// MoveToDepth and a JumpByDepth together.
//
// MoveByDepth, MoveToDepth, JumpByDepth and JumpToDepth move a DepthBaseSprite's
// world position; JumpBy3D moves any node's own (x, y, z) position and projects nothing.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

class DepthBaseSprite;

class MoveByDepth : public eng::ActionInterval {
public:
    static MoveByDepth* create(float duration, const eng::Vec3& delta);
    // A ground step (dx, dz): the delta (dx, 0, dz).
    static MoveByDepth* create(float duration, const eng::Vec2& groundDelta);
    bool init(float duration, const eng::Vec3& delta);

    [[nodiscard]] MoveByDepth* clone() const override;
    [[nodiscard]] MoveByDepth* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

protected:
    DepthBaseSprite* sprite_ = nullptr;
    eng::Vec3 delta_;
    eng::Vec3 start_;
    eng::Vec3 previous_;
};

// Toward a fixed end; the distance is taken when the action starts. No reverse.
class MoveToDepth : public MoveByDepth {
public:
    static MoveToDepth* create(float duration, const eng::Vec3& end);
    // A ground point (x, z): the end (x, 0, z).
    static MoveToDepth* create(float duration, const eng::Vec2& groundEnd);
    bool init(float duration, const eng::Vec3& end);

    [[nodiscard]] MoveToDepth* clone() const override;
    [[nodiscard]] MoveToDepth* reverse() const override { return nullptr; }
    void startWithTarget(eng::Node* target) override;

private:
    eng::Vec3 end_;
};

// `jumps` hops, each a parabola in world y whose top is `height` above the straight
// line to the delta. A negative jump count gives an action that only waits out its
// duration (create still hands it out).
class JumpByDepth : public eng::ActionInterval {
public:
    static JumpByDepth* create(float duration, const eng::Vec3& delta, float height, int jumps);
    bool init(float duration, const eng::Vec3& delta, float height, int jumps);

    [[nodiscard]] JumpByDepth* clone() const override;
    [[nodiscard]] JumpByDepth* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

    // The offset from the start at progress t.
    [[nodiscard]] eng::Vec3 offsetAt(float t) const;

protected:
    // What a copy is created with: a waiting action stays a waiting action.
    [[nodiscard]] int clonedJumps() const { return waitOnly_ ? -1 : jumps_; }

    DepthBaseSprite* sprite_ = nullptr;
    eng::Vec3 start_;
    eng::Vec3 delta_;
    float height_ = 0.f;
    int jumps_ = 0;
    eng::Vec3 previous_;
    bool waitOnly_ = false; // created with a negative jump count
};

class JumpToDepth : public JumpByDepth {
public:
    static JumpToDepth* create(float duration, const eng::Vec3& end, float height, int jumps);
    bool init(float duration, const eng::Vec3& end, float height, int jumps);

    [[nodiscard]] JumpToDepth* clone() const override;
    [[nodiscard]] JumpToDepth* reverse() const override { return nullptr; }
    void startWithTarget(eng::Node* target) override;

private:
    eng::Vec3 end_;
};

// The same hops on a node's own position (x, y and its z), with no projection.
class JumpBy3D : public JumpByDepth {
public:
    static JumpBy3D* create(float duration, const eng::Vec3& delta, float height, int jumps);

    [[nodiscard]] JumpBy3D* clone() const override;
    [[nodiscard]] JumpBy3D* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
};
