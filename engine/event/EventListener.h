#pragma once
// Listeners, registered with the event dispatcher either bound to a node (asked in
// the order the scene shows them, front-most first, and only while the node is in
// the running scene, visible with all its ancestors and not paused) or with a fixed
// priority (lower first). The dispatcher retains a listener while it is registered.
// Callbacks are plain members: set the ones you need before registering.

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    [[nodiscard]] Type getType() const { return type_; }
    // A disabled listener hears nothing until enabled again.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isRegistered() const { return registered_; }
    // The node it is bound to (scene-graph priority), else null.
    [[nodiscard]] Node* getAssociatedNode() const { return node_; }
    // The node it belongs to (it goes when that node does), else null.
    [[nodiscard]] Node* getOwner() const { return owner_; }
    [[nodiscard]] int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    Node* owner_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};

// One touch at a time: a listener that returns true from onTouchBegan claims the
// touch and receives its moves and its end (or cancel). With swallowing on, a
// claimed touch reaches no listener after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    bool init() { return true; }

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool init() { return true; }
};

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;
    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    EventListenerCustom() : EventListener(Type::CUSTOM) {}

    [[nodiscard]] const std::string& getEventName() const { return eventName_; }
    bool init(const std::string& eventName, Callback callback);

    Callback onEvent;

private:
    std::string eventName_;
};

} // namespace eng
