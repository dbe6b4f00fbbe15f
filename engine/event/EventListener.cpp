/*
 * Builds the three kinds of listener through one shared factory template; each constructor fixes
 * the listener's type.
 */
#include "engine/event/EventListener.h"

#include "engine/base/CreateFunc.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return create_func<EventListenerTouchOneByOne>::create();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return create_func<EventListenerKeyboard>::create(); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback)
{
    return create_func<EventListenerCustom>::create(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& eventName, Callback callback)
{
    // The name must not change while registered: the dispatcher files the listener under it and
    // looks there again to erase it.
    eventName_ = eventName;
    onEvent = std::move(callback);
    return true;
}

} // namespace eng
