/*
 * Performs each instant action's effect in update, which ignores its time argument, so every
 * further call to update fires the effect again. The create functions hand their arguments to
 * create_func, and init stores what update needs later. The actions that change the target do
 * nothing when getTarget returns null, while the callback ones test only that a callback is set.
 */
#include "engine/action/InstantActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> callback)
{
    return create_func<CallFunc>::create(std::move(callback));
}

bool CallFunc::init(std::function<void()> callback)
{
    callback_ = std::move(callback);
    return true;
}

// The new action holds its own copy of the callback, because create takes the std::function by
// value; whatever the callback captured by pointer or reference is still shared.
CallFunc* CallFunc::clone() const { return create(callback_); }

void CallFunc::update(float)
{
    if (callback_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback)
{
    return create_func<CallFuncN>::create(std::move(callback));
}

bool CallFuncN::init(std::function<void(Node*)> callback)
{
    callback_ = std::move(callback);
    return true;
}

CallFuncN* CallFuncN::clone() const { return create(callback_); }

void CallFuncN::update(float)
{
    // Only the callback is tested, so it must cope with whatever getTarget returns, null included.
    if (callback_) callback_(getTarget());
}

Show* Show::create() { return create_func<Show>::create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float)
{
    if (Node* target = getTarget()) target->setVisible(true);
}

Hide* Hide::create() { return create_func<Hide>::create(); }

void Hide::update(float)
{
    if (Node* target = getTarget()) target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return create_func<ToggleVisibility>::create(); }

void ToggleVisibility::update(float)
{
    if (Node* target = getTarget()) target->setVisible(!target->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return create_func<RemoveSelf>::create(cleanup); }

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float)
{
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& position) { return create_func<Place>::create(position); }

bool Place::init(const Vec2& position)
{
    position_ = position;
    return true;
}

void Place::update(float)
{
    if (Node* target = getTarget()) target->setPosition(position_);
}

} // namespace eng
