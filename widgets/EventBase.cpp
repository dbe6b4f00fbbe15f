/*
 * Gives instructions a do-nothing default and cuts out tag parameters.
 */
#include "widgets/EventBase.h"

void EventBase::exec(eng::Node* /*target*/) {}

std::string EventBase::getPara(const std::string& tag)
{
    const size_t equals = tag.find('=');
    const size_t close = tag.find(']');
    // "]" before "=" must stop here, or the length would wrap.
    if (equals == std::string::npos || close == std::string::npos || close < equals) return "";
    return tag.substr(equals + 1, close - equals - 1);
}
