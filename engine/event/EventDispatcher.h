#pragma once
// Delivers input and custom events to listeners, synchronously.
//
// Order: listeners with a negative fixed priority (lowest first), then those bound
// to nodes (front-most first, in reverse drawing order of the running scene with the
// director's overlay and then its notification node over it), then
// those with a fixed priority of 0 or more (lowest first); ties in order of
// registration. Listeners may be added and removed at any time, also the one being
// called: a removed listener hears nothing more at once, an added one takes part
// from the next dispatch that starts after the current one has ended.
//
// The dispatcher retains registered listeners. It does not own their nodes: a node
// removes its listeners when it goes away, those bound to it and those that belong
// to it (an owner given at registration).

#include "engine/base/Geometry.h"
#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/EventPayload.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;
class NodeOrder;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- Registration ----------------------------------------------------------
    // Bound to `node`: it hears while the node runs, in the order the scene is drawn,
    // and goes with the node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // With a fixed priority, whatever runs; `owner`, when given, takes it along when
    // it goes (Node::addCustomListener).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority, Node* owner = nullptr);
    // A custom listener with a fixed priority (1 unless given); the returned listener
    // is what `removeEventListener` takes.
    EventListenerCustom* addCustomEventListener(const std::string& eventName, EventListenerCustom::Callback callback,
                                                int priority = 1, Node* owner = nullptr);
    void removeEventListener(EventListener* listener);
    // Those bound to `node` and those that belong to it.
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // --- Input -----------------------------------------------------------------
    // One phase of finger `id` at a design point (origin bottom-left).
    void dispatchTouch(TouchPhase phase, int id, Vec2 designPoint);
    void dispatchKey(KeyCode code, bool pressed);
    // The hardware back key, pressed and released.
    void dispatchBackKey();
    void dispatchCustomEvent(const std::string& eventName, EventPayload payload = {});

    // The shown nodes drawn in front of `node` (all of them when it has no listener)
    // whose touch listeners swallow, front-most first: what could keep a finger from
    // it. Keys that press a control ask this, so a key does nothing where a finger
    // could not reach.
    [[nodiscard]] std::vector<Node*> swallowingNodesInFrontOf(const Node* node) const;

    // The design height, to turn locations into view coordinates (y down).
    void setViewHeight(float height) { viewHeight_ = height; }
    // While off, new touches are ignored; fingers already down finish normally.
    void setAcceptingNewTouches(bool accepting) { acceptingNewTouches_ = accepting; }
    // The root whose drawing order ranks node-bound listeners; the director's
    // running scene unless set (tests).
    void setSceneRoot(Node* root) { sceneRoot_ = root; }
    // Borrowed: the scene's answer to which nodes run and how they are drawn.
    void setNodeOrder(const NodeOrder* order) { nodeOrder_ = order; }

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<EventListener*> claimants; // retained
    };

    void registerListener(EventListener* listener);
    void insertListener(EventListener* listener);
    void eraseListener(EventListener* listener);
    void flushPending();
    [[nodiscard]] bool canHear(const EventListener* listener) const;
    [[nodiscard]] std::vector<EventListener*> customHearers(const std::string& eventName) const;
    [[nodiscard]] std::vector<Node*> listenerNodesInDrawingOrder() const;
    // Calls `visit` for each eligible listener of `type`, in dispatch order, until it
    // returns false.
    template <class F> void forEachInOrder(EventListener::Type type, const std::vector<EventListener*>& fixed, F visit);

    void touchBegan(int id, Vec2 point);
    void touchFollowUp(TouchPhase phase, int id, Vec2 point);

    std::vector<EventListener*> touchFixed_;
    std::vector<EventListener*> keyboardFixed_;
    std::unordered_map<std::string, std::vector<EventListener*>> custom_;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::unordered_map<const Node*, std::vector<EventListener*>> byOwner_;

    int dispatchDepth_ = 0;
    std::vector<EventListener*> pendingAdds_;
    std::vector<EventListener*> pendingRemovals_;
    uint64_t registrationCounter_ = 0;

    std::unordered_map<int, ActiveTouch> touches_;
    float viewHeight_ = 1136.f;
    bool acceptingNewTouches_ = true;
    Node* sceneRoot_ = nullptr;
    const NodeOrder* nodeOrder_ = nullptr;
};

} // namespace eng
