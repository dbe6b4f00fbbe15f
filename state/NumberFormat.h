#pragma once
// How the game writes its numbers, in one place: counts with thousands commas, or
// shortened with the Japanese units (1.2万, 3.4億, 5.6兆) where a label is short of
// room, and rates that keep their decimals only while they carry something (2.50
// below 10, then whole numbers). Figures are cut toward zero, never rounded up, so
// a price or a held count never reads more than it is.

#include <string>

enum class NumberStyle {
    Full,  // 1,234,567
    Short, // 9,999 then 1.2万, 12.3万, 123万, 1234万, 1.2億 …
    Rate,  // 0.25, 9.99, then 304, 9,999, then as Short
};

std::string formatNumber(double value, NumberStyle style);

// A span of time as a player reads it: 45秒, 12分, 3時間12分, 2日5時間.
std::string formatDuration(long long seconds);
