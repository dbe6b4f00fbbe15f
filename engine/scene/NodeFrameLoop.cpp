// Node's ties to the frame loop: per-frame update, timers, actions and listeners.
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace eng {

// Caches the director's three frame-loop services for the methods below, so all three must exist
// before a node is constructed and stay alive as long as it uses them.
Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()), actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher())
{
}

// Scheduler callbacks and targets refer to this node by raw pointer, so this has to run before the
// node is destroyed; otherwise a later tick could call into freed memory.
void Node::releaseFromFrameLoop()
{
    scheduler_->unscheduleAll(this);
    actionManager_->forgetTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

// --- Actions -----------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    // The last argument is true while the node isn't running, so an action added early waits until
    // resume() reaches the action manager.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

// --- Listeners ---------------------------------------------------------------

EventListenerCustom* Node::addCustomListener(const std::string& eventName, EventListenerCustom::Callback callback,
                                             int priority)
{
    return eventDispatcher_->addCustomEventListener(eventName, std::move(callback), priority, this);
}

void Node::addOwnedListener(EventListener* listener, int priority)
{
    eventDispatcher_->addEventListenerWithFixedPriority(listener, priority, this);
}

void Node::removeFromParentAtFrameEnd() { Director::getInstance()->removeAtFrameEnd(this); }

// --- Scheduling --------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority)
{
    // Scheduling again replaces the earlier update instead of adding a second one, and lower
    // priorities run first. The lambda holds a bare this, which doesn't keep the node alive.
    scheduler_->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(TimerCallback callback, const std::string& key)
{
    // An interval of zero makes the timer fire once per tick.
    schedule(std::move(callback), 0.f, REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key)
{
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key)
{
    // A key identifies one timer per node: reusing it drops the old timer and its remaining wait.
    scheduler_->schedule(this, key, interval, repeat, delay, !running_, std::move(callback));
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key)
{
    // A repeat of 0 means a single call. With a delay of 2 it comes two seconds from now, after
    // which the key is free again.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(this, key); }

// This also cancels the per-frame update, not just the keyed timers.
void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAll(this); }

// Affects only what is registered under this node; no children are visited here. Timers keep their
// remaining wait, and resume() has to undo all three pauses.
void Node::pause()
{
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

} // namespace eng
