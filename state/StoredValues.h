#pragma once
// How values read from a save are brought into their ranges before any rule sees
// them: a damaged or edited file must not make a count negative, a gauge overflow
// or a time sit at the end of the 64-bit range.

#include <algorithm>
#include <climits>
#include <cmath>

namespace stored {

inline int inRange(int value, int lowest, int highest) { return std::clamp(value, lowest, highest); }

// NaN reads as `lowest`.
inline double inRange(double value, double lowest, double highest)
{
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

// Times: the epoch … the end of the year 9999, in ms.
inline constexpr long long kLatestTimeMs = 253402300799999LL;
inline long long timeInRange(long long ms) { return std::clamp(ms, 0LL, kLatestTimeMs); }

// A counter that only grows stops at the largest int instead of wrapping round.
inline int grown(int count) { return count == INT_MAX ? count : count + 1; }

} // namespace stored
