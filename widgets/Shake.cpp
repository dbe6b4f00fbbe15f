/*
 * Shakes a node by setting it, on each step, to a fresh random offset from the position saved at
 * the start. Because the offsets are not added up, the node cannot drift, but any other movement
 * of it during the shake is overwritten.
 */
#include "widgets/Shake.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"
#include "state/GameManager.h"

#include <cmath>

Shake* Shake::create(float duration, float strength) { return create(duration, strength, strength); }

Shake* Shake::create(float duration, float strengthX, float strengthY)
{
    return create_func<Shake>::create(duration, strengthX, strengthY);
}

bool Shake::init(float duration, float strengthX, float strengthY)
{
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    return initWithDuration(duration);
}

// The saved position is not copied; the clone takes its own when it starts.
Shake* Shake::clone() const { return create(getDuration(), strengthX_, strengthY_); }

Shake* Shake::reverse() const { return clone(); }

void Shake::startWithTarget(eng::Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Progress is ignored, so the jitter stays equally strong to the end.
void Shake::update(float /*t*/)
{
    eng::Node* target = getTarget();
    if (!target) return;
    // Fractions are cut off: a strength of 5.7 draws up to 5, and one below 1 gives no movement in
    // that direction.
    const int dx = GameManager::getRand(0, static_cast<int>(std::trunc(strengthX_)));
    const int dy = GameManager::getRand(0, static_cast<int>(std::trunc(strengthY_)));
    target->setPosition(start_ + eng::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
}

void Shake::stop()
{
    // Put back before the base class stops, while the target is still known.
    if (eng::Node* target = getTarget()) target->setPosition(start_);
    ActionInterval::stop();
}
