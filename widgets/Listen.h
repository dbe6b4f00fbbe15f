#pragma once
// Hears one of the game's events with a member function of its owner, a node: the
// listener belongs to the owner and goes with it. The returned listener is borrowed
// (for an owner that stops hearing early).

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace events {

template <class Owner>
eng::EventListenerCustom* listen(Owner* owner, const char* eventName, void (Owner::*handler)(eng::EventCustom*))
{
    return owner->addCustomListener(eventName, [owner, handler](eng::EventCustom* event) { (owner->*handler)(event); });
}

// For events that carry a map: any other payload is ignored.
template <class Owner>
eng::EventListenerCustom* listen(Owner* owner, const char* eventName, void (Owner::*handler)(const eng::ValueMap&))
{
    return owner->addCustomListener(eventName, [owner, handler](eng::EventCustom* event) {
        const eng::EventPayload& payload = event->getPayload();
        if (payload.getKind() == eng::EventPayload::Kind::MAP) (owner->*handler)(payload.getValueMap());
    });
}

} // namespace events
