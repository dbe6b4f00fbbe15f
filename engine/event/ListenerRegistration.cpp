/*
 * Ties a registration to its owner's life: construction only records the pair, while removal,
 * destruction and move assignment take the listener off.
 */
#include "engine/event/ListenerRegistration.h"

#include "engine/event/EventDispatcher.h"

#include <utility>

namespace eng {

ListenerRegistration::ListenerRegistration(EventDispatcher& dispatcher, EventListener* listener)
    : dispatcher_(&dispatcher), listener_(listener)
{
}

ListenerRegistration& ListenerRegistration::operator=(ListenerRegistration&& other) noexcept
{
    if (this != &other) {
        remove();
        dispatcher_ = std::exchange(other.dispatcher_, nullptr);
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void ListenerRegistration::remove()
{
    // The listener may have left the dispatcher by another way; then only the reference is
    // dropped.
    if (listener_ && listener_->isRegistered()) dispatcher_->removeEventListener(listener_.get());
    listener_.reset();
    dispatcher_ = nullptr;
}

} // namespace eng
