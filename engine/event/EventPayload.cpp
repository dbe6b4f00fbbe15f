/*
 * Getters match the held type exactly and never convert: int 1 read with getBool gives false.
 */
#include "engine/event/EventPayload.h"

namespace eng {

const std::string& EventPayload::getString() const
{
    // Static, since the returned reference must outlive the call.
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value_);
    return text ? *text : empty;
}

int EventPayload::getInt() const
{
    const auto* number = std::get_if<int>(&value_);
    return number ? *number : 0;
}

bool EventPayload::getBool() const
{
    const auto* flag = std::get_if<bool>(&value_);
    return flag ? *flag : false;
}

void* EventPayload::getPointer() const
{
    const auto* pointer = std::get_if<void*>(&value_);
    // A stored null looks the same as another kind; getKind tells them apart.
    return pointer ? *pointer : nullptr;
}

const ValueMap& EventPayload::getValueMap() const
{
    static const ValueMap empty;
    const auto* map = std::get_if<ValueMap>(&value_);
    return map ? *map : empty;
}

} // namespace eng
