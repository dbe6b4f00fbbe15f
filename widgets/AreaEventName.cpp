/*
 * Joins name and area, padded to two digits: "RAID" and 3 give "RAID_03".
 */
#include "widgets/AreaEventName.h"

#include <cstdio>

namespace events {

std::string areaEventName(const char* name, int area)
{
    char text[32];
    // Results beyond 31 characters are cut.
    std::snprintf(text, sizeof text, "%s_%02d", name, area);
    return text;
}

} // namespace events
