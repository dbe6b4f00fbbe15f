#pragma once
// Timed changes to a node. An action is started on a target, stepped every frame
// by the action manager until it is done, then stopped. Interval actions turn the
// elapsed time into a fraction t from 0 to 1 and call `update(t)`; the game derives
// its own actions from them. Every action answers `clone` (a fresh copy, not yet
// started) and `reverse` (the action that undoes it, or null where there is none).
// Both return autoreleased objects.
//
// The target is borrowed: the manager keeps it alive while an action steps, and a
// node that goes away removes its actions first.

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    [[nodiscard]] virtual Action* clone() const = 0;
    [[nodiscard]] virtual Action* reverse() const = 0;

    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed; clears the target.
    virtual void stop();
    // One frame of `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress t (0 at the start, 1 at the end; eases may overshoot).
    virtual void update(float t);
    [[nodiscard]] virtual bool isDone() const { return true; }

    [[nodiscard]] Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    // The node the action was run on (stays set after stop).
    [[nodiscard]] Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] FiniteTimeAction* clone() const override = 0;
    [[nodiscard]] FiniteTimeAction* reverse() const override = 0;
    [[nodiscard]] float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    FiniteTimeAction() = default;

private:
    float duration_ = 0.f;
};

} // namespace eng
