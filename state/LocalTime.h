#pragma once
// The local calendar time of a moment in whole seconds since the epoch.

#include <ctime>

inline std::tm localTime(int secondsSinceEpoch)
{
    const std::time_t time = secondsSinceEpoch;
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}
