/*
 * Hands touches, keys and named events to registered listeners and keeps the listener lists steady
 * while callbacks run. Registration inserts at once or, while dispatchDepth_ is above zero, parks
 * the listener in pendingAdds_; removal clears registered_ at once but defers the erasing in the
 * same way. Touches and keys walk their listeners through forEachInOrder, custom events walk a
 * copy made by customHearers, and both ask canHear before a callback. A touch claimed at Began
 * stays in touches_, and its later phases go to the claimants alone. The outermost DispatchScope
 * applies the parked changes through flushPending.
 */
#include "engine/event/EventDispatcher.h"

#include "engine/event/NodeOrder.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {

// Keeps a list sorted by fixed priority; equal priorities in order of registration.
void insertByPriority(std::vector<EventListener*>& list, EventListener* listener)
{
    // upper_bound finds the place after the last equal priority: adding a 1 to -2, 1, 1, 3 puts it
    // at index 3, behind the older ones. lower_bound would let the newest of equals hear first.
    const auto at = std::upper_bound(list.begin(), list.end(), listener, [](const auto* x, const auto* y) {
        return x->getFixedPriority() < y->getFixedPriority();
    });
    list.insert(at, listener);
}

// Runs a dispatch and applies the changes that listeners made meanwhile once the
// outermost dispatch ends.
class DispatchScope {
public:
    DispatchScope(int& depth, std::function<void()> flush) : depth_(depth), flush_(std::move(flush)) { ++depth_; }
    ~DispatchScope()
    {
        // The counter falls before the flush, so a registration or removal made during the flush
        // takes effect directly. With one dispatch nested in a callback the depth goes 1, 2, 1, 0,
        // and only the last step flushes.
        if (--depth_ == 0) flush_();
    }
    // A copy would lower the shared counter a second time.
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int& depth_;
    std::function<void()> flush_;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    // Claimants hold a reference of their own on top of the one from registration, so fingers
    // still down are let go separately from the registered listeners.
    for (auto& [id, active] : touches_)
        for (EventListener* listener : active.claimants)
            listener->release();
    touches_.clear();
    removeAllEventListeners();
    flushPending();
}

// --- Registration ------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    assert(listener && node && "a node-bound listener needs a listener and a node");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = node;
    // node_ and owner_ are never both set. removeEventListenersForTarget relies on this: a
    // listener found in both maps would be visited again after its release.
    listener->owner_ = nullptr;
    // custom_ sorts by this value, so a node-bound custom listener hears after the negative
    // priorities and before the default of 1. Touch and key listeners bound to a node are ranked
    // by drawing order instead.
    listener->fixedPriority_ = 0;
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority, Node* owner)
{
    assert(listener && "addEventListenerWithFixedPriority of a null listener");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->owner_ = owner;
    registerListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             EventListenerCustom::Callback callback, int priority,
                                                             Node* owner)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, priority, owner);
    return listener;
}

void EventDispatcher::registerListener(EventListener* listener)
{
    listener->retain();
    listener->registered_ = true;
    // A pause left over from an earlier registration does not carry over.
    listener->paused_ = false;
    listener->order_ = ++registrationCounter_;
    // A running forEachInOrder holds references into these lists, and an insertion could move
    // their storage under it.
    if (dispatchDepth_ > 0) {
        pendingAdds_.push_back(listener);
    } else {
        insertListener(listener);
    }
}

void EventDispatcher::insertListener(EventListener* listener)
{
    // Node-bound touch and key listeners are kept in byNode_ alone. A node-bound custom listener
    // is kept twice: here, so that its node can find it, and in custom_, where events look it up
    // by name.
    if (listener->node_) byNode_[listener->node_].push_back(listener);
    if (listener->owner_) byOwner_[listener->owner_].push_back(listener);
    switch (listener->type_) {
    case EventListener::Type::TOUCH_ONE_BY_ONE:
        if (!listener->node_) insertByPriority(touchFixed_, listener);
        break;
    case EventListener::Type::KEYBOARD:
        if (!listener->node_) insertByPriority(keyboardFixed_, listener);
        break;
    case EventListener::Type::CUSTOM:
        insertByPriority(custom_[static_cast<EventListenerCustom*>(listener)->getEventName()], listener);
        break;
    }
}

// Reads node_, owner_ and the event name to find the lists, so callers clear those fields only
// afterwards. Erasing a listener that was never inserted does nothing.
void EventDispatcher::eraseListener(EventListener* listener)
{
    if (listener->node_) {
        if (auto it = byNode_.find(listener->node_); it != byNode_.end()) {
            std::erase(it->second, listener);
            // Empty entries go, so that byNode_ names only nodes with listeners and no key
            // outlives its last listener.
            if (it->second.empty()) byNode_.erase(it);
        }
    }
    if (listener->owner_) {
        if (auto it = byOwner_.find(listener->owner_); it != byOwner_.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) byOwner_.erase(it);
        }
    }
    switch (listener->type_) {
    case EventListener::Type::TOUCH_ONE_BY_ONE: std::erase(touchFixed_, listener); break;
    case EventListener::Type::KEYBOARD: std::erase(keyboardFixed_, listener); break;
    case EventListener::Type::CUSTOM:
        if (auto it = custom_.find(static_cast<EventListenerCustom*>(listener)->getEventName()); it != custom_.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) custom_.erase(it);
        }
        break;
    }
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    // This check makes a second removal harmless as long as the listener still exists.
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    // The listener stays in its lists and keeps its reference until the flush, so walks in
    // progress still point at a live object; canHear turns it away from now on.
    if (dispatchDepth_ > 0) {
        pendingRemovals_.push_back(listener);
        return;
    }
    std::erase(pendingAdds_, listener);
    eraseListener(listener);
    listener->node_ = nullptr;
    listener->owner_ = nullptr;
    // Last, because this may delete the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node)
{
    // Gathered into a copy first: removing a listener changes the vectors in the maps and may
    // erase the very entry being read.
    std::vector<EventListener*> listeners;
    if (const auto it = byNode_.find(node); it != byNode_.end()) listeners = it->second;
    if (const auto it = byOwner_.find(node); it != byOwner_.end())
        listeners.insert(listeners.end(), it->second.begin(), it->second.end());
    for (EventListener* pending : pendingAdds_)
        if (pending->node_ == node || pending->owner_ == node) listeners.push_back(pending);
    for (EventListener* listener : listeners)
        removeEventListener(listener);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    for (EventListener* listener : customHearers(eventName))
        removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> listeners(touchFixed_);
    listeners.insert(listeners.end(), keyboardFixed_.begin(), keyboardFixed_.end());
    // Node-bound custom listeners are left to the byNode_ walk below. Listed twice, one could be
    // deleted by its first removal and then read by the second.
    for (const auto& [name, list] : custom_)
        for (EventListener* listener : list)
            if (!listener->node_) listeners.push_back(listener);
    for (const auto& [node, list] : byNode_)
        listeners.insert(listeners.end(), list.begin(), list.end());
    listeners.insert(listeners.end(), pendingAdds_.begin(), pendingAdds_.end());
    for (EventListener* listener : listeners)
        removeEventListener(listener);
}

// Reaches listeners bound to the node, not those that merely name it as owner. Parked additions
// are included, so a pause made in the same callback as the registration holds.
void EventDispatcher::pauseEventListenersForTarget(Node* node)
{
    if (const auto it = byNode_.find(node); it != byNode_.end())
        for (EventListener* listener : it->second)
            listener->paused_ = true;
    for (EventListener* pending : pendingAdds_)
        if (pending->node_ == node) pending->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node)
{
    if (const auto it = byNode_.find(node); it != byNode_.end())
        for (EventListener* listener : it->second)
            listener->paused_ = false;
    for (EventListener* pending : pendingAdds_)
        if (pending->node_ == node) pending->paused_ = false;
}

void EventDispatcher::flushPending()
{
    // Removals first release what was taken out; additions that were removed again
    // before the flush are skipped (and released with the removals).
    std::vector<EventListener*> removals;
    // Both lists are emptied before any work, because a release may destroy a listener and
    // whatever its callbacks captured, and that may call back into the dispatcher.
    removals.swap(pendingRemovals_);
    std::vector<EventListener*> additions;
    additions.swap(pendingAdds_);
    for (EventListener* listener : additions)
        if (listener->registered_) insertListener(listener);
    for (EventListener* listener : removals) {
        eraseListener(listener);
        listener->node_ = nullptr;
        listener->owner_ = nullptr;
        listener->release();
    }
}

// --- Ordering ----------------------------------------------------------------

bool EventDispatcher::canHear(const EventListener* listener) const
{
    // A listener stays registered only while its node lives, so the node may be
    // read once the registration is checked.
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) return false;
    // Listeners with a fixed priority have no node and need no node order.
    return !listener->node_ || nodeOrder_->isRunning(listener->node_);
}

// Only the few nodes that hold listeners are placed, so a touch costs the same
// however many sprites the scene draws.
std::vector<Node*> EventDispatcher::listenerNodesInDrawingOrder() const
{
    // Returning before the assert lets a dispatcher without node-bound listeners work with no node
    // order set.
    if (byNode_.empty()) return {};
    assert(nodeOrder_ && "node-bound listeners need the scene's node order");
    std::vector<Node*> nodes;
    nodes.reserve(byNode_.size());
    for (const auto& [node, listeners] : byNode_)
        nodes.push_back(const_cast<Node*>(node));
    return nodeOrder_->inDrawingOrder(nodes, sceneRoot_);
}

std::vector<Node*> EventDispatcher::swallowingNodesInFrontOf(const Node* node) const
{
    std::vector<Node*> inFront;
    const std::vector<Node*> nodes = listenerNodesInDrawingOrder();
    // The list runs from back to front, so it is read in reverse. With A, B, C, D drawn in that
    // order and B asked about, D and C are examined and the walk stops at B.
    for (auto front = nodes.rbegin(); front != nodes.rend() && *front != node; ++front) {
        const auto it = byNode_.find(*front);
        if (it == byNode_.end()) continue;
        const bool swallows = std::any_of(it->second.begin(), it->second.end(), [this](const EventListener* listener) {
            return listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE && canHear(listener) &&
                   static_cast<const EventListenerTouchOneByOne*>(listener)->isSwallowTouches();
        });
        if (swallows) inFront.push_back(*front);
    }
    return inFront;
}

template <class F>
void EventDispatcher::forEachInOrder(EventListener::Type type, const std::vector<EventListener*>& fixed, F visit)
{
    // Splits the sorted list at the first priority that is not negative: for -5, -1, 0, 3 it
    // becomes 2, so two listeners hear before the nodes and two after them.
    std::size_t firstPositive = 0;
    while (firstPositive < fixed.size() && fixed[firstPositive]->fixedPriority_ < 0)
        ++firstPositive;
    for (std::size_t i = 0; i < firstPositive; ++i)
        if (canHear(fixed[i]) && !visit(fixed[i])) return;

    // Asked from the front-most back: what is drawn over the scene hears first.
    const std::vector<Node*> nodes = listenerNodesInDrawingOrder();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const auto it = byNode_.find(*node);
        if (it == byNode_.end()) continue;
        const std::vector<EventListener*>& listeners = it->second;
        // The reference and the indices stay valid through the callbacks because the callers hold
        // a DispatchScope, which defers insertions and erasures.
        for (std::size_t i = 0; i < listeners.size(); ++i)
            if (listeners[i]->type_ == type && canHear(listeners[i]) && !visit(listeners[i])) return;
    }

    for (std::size_t i = firstPositive; i < fixed.size(); ++i)
        if (canHear(fixed[i]) && !visit(fixed[i])) return;
}

// --- Touches -----------------------------------------------------------------

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 designPoint)
{
    // Declared first so that it is destroyed last, after the touch handling has finished with the
    // lists.
    DispatchScope scope(dispatchDepth_, [this] { flushPending(); });
    if (phase == TouchPhase::Began) {
        touchBegan(id, designPoint);
    } else {
        touchFollowUp(phase, id, designPoint);
    }
}

void EventDispatcher::touchBegan(int id, Vec2 point)
{
    // A finger that went down again without lifting first: end the old touch.
    if (touches_.contains(id)) touchFollowUp(TouchPhase::Cancelled, id, touches_.at(id).touch.getLocation());
    // Tested after the cancel above, so an old touch under this id is ended even while new ones
    // are refused.
    if (!acceptingNewTouches_) return;

    ActiveTouch active{Touch(id, point, viewHeight_), {}};
    Event event(Event::Type::TOUCH);
    forEachInOrder(EventListener::Type::TOUCH_ONE_BY_ONE, touchFixed_, [&](EventListener* listener) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->onTouchBegan) return true;
        event.setCurrentTarget(listener->node_);
        // Taken for the claim, which may outlast the registration: a listener removed between
        // Began and Ended must still exist when touchFollowUp goes through the claimants.
        touchListener->retain();
        const bool claimed = touchListener->onTouchBegan(&active.touch, &event);
        if (claimed) {
            active.claimants.push_back(touchListener); // keeps the reference taken above
        } else {
            touchListener->release();
        }
        // Checked after the claim is recorded, so a listener that claims the touch and stops the
        // event still gets the later phases.
        if (event.isStopped()) return false;
        // A claim without swallowing lets the listeners behind claim the same touch too, so one
        // finger can have several claimants.
        return !(claimed && touchListener->isSwallowTouches());
    });
    // An unclaimed touch is not stored, and touchFollowUp then ignores its later phases.
    if (active.claimants.empty()) return;
    touches_[id] = std::move(active);
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, Vec2 point)
{
    const auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Taken out first: a handler may start a new touch under the same id.
    ActiveTouch active = std::move(it->second);
    const bool finished = phase != TouchPhase::Moved;
    touches_.erase(it);
    active.touch.moveTo(point);

    Event event(Event::Type::TOUCH);
    // Claimants hear in the order they claimed. One that was removed, disabled or paused meanwhile
    // is skipped here, yet its reference is still dropped when the touch finishes.
    for (EventListener* listener : active.claimants) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!event.isStopped() && canHear(listener)) {
            event.setCurrentTarget(listener->node_);
            const auto& handler = phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                                  : phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                               : touchListener->onTouchCancelled;
            if (handler) handler(&active.touch, &event);
        }
    }
    if (finished) {
        for (EventListener* listener : active.claimants)
            listener->release();
        return;
    }
    const auto again = touches_.find(id);
    if (again != touches_.end()) {
        // A handler began a new touch with this id meanwhile; the old one ends here.
        for (EventListener* listener : active.claimants)
            listener->release();
        return;
    }
    // After a move the touch goes back under its id with its references intact, ready for the next
    // phase.
    touches_[id] = std::move(active);
}

// --- Keys and custom events --------------------------------------------------

void EventDispatcher::dispatchKey(KeyCode code, bool pressed)
{
    DispatchScope scope(dispatchDepth_, [this] { flushPending(); });
    EventKeyboard event(code, pressed);
    forEachInOrder(EventListener::Type::KEYBOARD, keyboardFixed_, [&](EventListener* listener) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        const auto& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) {
            event.setCurrentTarget(listener->node_);
            handler(code, &event);
        }
        // A listener without a handler for this direction does not stop the key, so the walk goes
        // on to the next.
        return !event.isStopped();
    });
}

void EventDispatcher::dispatchBackKey()
{
    // Two separate dispatches: stopping the press does not stop the release. Outside any other
    // dispatch, changes made during the press are applied before the release, so a listener added
    // by the press can hear it.
    dispatchKey(KeyCode::KEY_BACK, true);
    dispatchKey(KeyCode::KEY_BACK, false);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, EventPayload payload)
{
    // The list is a copy fixed before the first callback, so a listener added by one of these
    // callbacks does not hear this event.
    const std::vector<EventListener*> hearers = customHearers(eventName);
    if (hearers.empty()) return;
    DispatchScope scope(dispatchDepth_, [this] { flushPending(); });
    EventCustom event(eventName, std::move(payload));
    for (std::size_t i = 0; i < hearers.size() && !event.isStopped(); ++i) {
        auto* custom = static_cast<EventListenerCustom*>(hearers[i]);
        // Asked just before each call, since an earlier hearer may have removed, paused or
        // disabled this one.
        if (!canHear(custom) || !custom->onEvent) continue;
        event.setCurrentTarget(custom->node_);
        custom->onEvent(&event);
    }
}

// The listeners of an event in the order they hear it: the registered ones and
// those added while another event was being dispatched (a scene built inside a
// callback hears the events its own set-up sends). Listeners removed meanwhile stay
// valid until the outermost dispatch ends and are skipped by `canHear`.
std::vector<EventListener*> EventDispatcher::customHearers(const std::string& eventName) const
{
    std::vector<EventListener*> hearers;
    // Copied because pending listeners are merged into the result by priority, while custom_
    // itself must stay unchanged until the flush. With 1 and 5 registered and 1 pending, the order
    // is registered 1, pending 1, registered 5.
    if (const auto it = custom_.find(eventName); it != custom_.end()) hearers = it->second;
    for (EventListener* pending : pendingAdds_)
        if (pending->type_ == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(pending)->getEventName() == eventName)
            insertByPriority(hearers, pending);
    return hearers;
}

} // namespace eng
