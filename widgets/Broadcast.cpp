/*
 * Passes the event to the director's dispatcher, moving the payload along instead of copying it
 * again.
 */
#include "widgets/Broadcast.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <utility>

namespace events {

void broadcast(const char* name, eng::EventPayload payload)
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, std::move(payload));
}

} // namespace events
