#pragma once
// The base of every action that takes time: each step adds the frame's seconds and
// calls `update(elapsed / duration)`, clamped to 1; the action is done once the
// whole duration has passed. Subclasses call `initWithDuration` from their init and
// implement `update(t)` (plus start/stop if they keep state).

#include "engine/scene/Action.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    [[nodiscard]] ActionInterval* clone() const override = 0;
    [[nodiscard]] ActionInterval* reverse() const override = 0;

    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }
    // The same at full precision (what repeats carry over between loops).
    [[nodiscard]] double getElapsedSeconds() const { return elapsed_; }

protected:
    ActionInterval() = default;

private:
    double elapsed_ = 0.0; // double: long repeats must not drift
};

// The base of actions that happen at once (callbacks, show/hide, remove-self): the
// first step applies them and they are done.
class ActionInstant : public FiniteTimeAction {
public:
    [[nodiscard]] ActionInstant* clone() const override = 0;
    [[nodiscard]] ActionInstant* reverse() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

} // namespace eng
