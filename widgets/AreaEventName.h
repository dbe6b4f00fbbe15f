#pragma once
// Events that one area's field hears alone carry the area in their name
// ("NAME_03"), so a raid, a bomb or a rare call reaches only that field.

#include <string>

namespace events {

std::string areaEventName(const char* name, int area);

} // namespace events
