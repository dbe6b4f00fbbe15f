#pragma once
// Hears one of the game's events with a member function of its owner. The listener
// is borrowed: the owner keeps it and takes it off the dispatcher before it goes.

#include "engine/base/Value.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace events {

template <class Owner>
eng::EventListenerCustom* listen(Owner* owner, const char* eventName, void (Owner::*handler)(eng::EventCustom*))
{
    return eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        eventName, [owner, handler](eng::EventCustom* event) { (owner->*handler)(event); });
}

// For events that carry a map: any other payload is ignored.
template <class Owner>
eng::EventListenerCustom* listen(Owner* owner, const char* eventName, void (Owner::*handler)(const eng::ValueMap&))
{
    return eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        eventName, [owner, handler](eng::EventCustom* event) {
            const eng::EventPayload& payload = event->getPayload();
            if (payload.getKind() == eng::EventPayload::Kind::MAP) (owner->*handler)(payload.getValueMap());
        });
}

} // namespace events
