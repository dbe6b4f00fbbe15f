#pragma once
// Holds one listener's registration for an owner that is not a node (a service, a
// game-wide handler) and takes the listener off its dispatcher when it goes. A node
// lets its listeners belong to it instead (Node::addCustomListener). Move-only.

#include "engine/base/Retained.h"
#include "engine/event/EventListener.h"

namespace eng {

class EventDispatcher;

class ListenerRegistration {
public:
    ListenerRegistration() = default;
    // `listener` is already registered with `dispatcher`; both are borrowed, and the
    // dispatcher outlives this.
    ListenerRegistration(EventDispatcher& dispatcher, EventListener* listener);
    ListenerRegistration(ListenerRegistration&& other) noexcept = default;
    ListenerRegistration& operator=(ListenerRegistration&& other) noexcept;
    ListenerRegistration(const ListenerRegistration&) = delete;
    ListenerRegistration& operator=(const ListenerRegistration&) = delete;
    ~ListenerRegistration() { remove(); }

    // Takes the listener off now (nothing when it already is).
    void remove();
    [[nodiscard]] EventListener* get() const { return listener_.get(); }

private:
    EventDispatcher* dispatcher_ = nullptr;
    Retained<EventListener> listener_;
};

} // namespace eng
