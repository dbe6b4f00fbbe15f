#include "state/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Past 10,000 the digits are grouped four by four, each group with its unit.
struct Unit {
    double size;
    const char* name;
};
constexpr std::array<Unit, 4> kUnits{{{1e16, "京"}, {1e12, "兆"}, {1e8, "億"}, {1e4, "万"}}};

// A tiny nudge before cutting, so 2.999999 (a sum of prices) reads as 3.
constexpr double kNudge = 0.00001;

std::string grouped(long long whole)
{
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (whole < 0) text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// Whole `scale`s in `value`, the nudge taken before the scaling so it stays tiny.
long long cut(double value, double scale = 1.0) { return static_cast<long long>((value + kNudge) / scale); }

std::string withUnit(double value)
{
    for (const Unit& unit : kUnits) {
        if (value < unit.size) continue;
        char text[48];
        // One decimal while the count has two digits or fewer; ".0" says nothing.
        const long long tenths = cut(value, unit.size / 10);
        if (tenths < 1000 && tenths % 10 != 0)
            std::snprintf(text, sizeof text, "%lld.%lld%s", tenths / 10, tenths % 10, unit.name);
        else
            std::snprintf(text, sizeof text, "%lld%s", cut(value, unit.size), unit.name);
        return text;
    }
    return grouped(cut(value));
}

std::string hundredths(double value)
{
    const long long cents = cut(value, 0.01);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

} // namespace

std::string formatNumber(double value, NumberStyle style)
{
    if (std::isnan(value)) value = 0.0;
    if (value < 0) return "-" + formatNumber(-value, style);
    // Beyond every unit (a broken save): the largest whole number still reads.
    value = std::min(value, 9.2e18);
    switch (style) {
    case NumberStyle::Full: return grouped(cut(value));
    case NumberStyle::Short: return withUnit(value);
    case NumberStyle::Rate: return value + kNudge < 10.0 ? hundredths(value) : withUnit(value);
    }
    return grouped(cut(value));
}

std::string formatDuration(long long seconds)
{
    seconds = std::max(seconds, 0LL);
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    // The two largest parts are enough; a part of zero is left out.
    const auto part = [](long long count, const char* unit) {
        return count > 0 ? std::to_string(count) + unit : std::string();
    };
    if (days > 0) return part(days, "日") + part(hours, "時間");
    if (hours > 0) return part(hours, "時間") + part(minutes, "分");
    if (minutes > 0) return part(minutes, "分");
    return std::to_string(seconds) + "秒";
}
