/*
 * Timekeeping for actions: interval ones turn summed seconds into progress for `update`, instant
 * ones apply in one step, and starting either again rewinds it.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float seconds)
{
    setDuration(std::max(0.f, seconds));
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    const double duration = getDuration();
    // Zero duration would divide by zero, so it goes straight to 1; `elapsed_` itself stays
    // unclamped, keeping any overshoot readable.
    update(duration > 0.0 ? static_cast<float>(std::min(1.0, elapsed_ / duration)) : 1.f);
}

bool ActionInterval::isDone() const { return elapsed_ >= getDuration(); }

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    update(1.f);
    done_ = true;
}

} // namespace eng
