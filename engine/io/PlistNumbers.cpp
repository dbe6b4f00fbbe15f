#include "engine/io/PlistNumbers.h"

#include <charconv>
#include <cmath>
#include <fast_float/fast_float.h>
#include <limits>
#include <string>

namespace eng::plist::detail {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

std::string_view numberText(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

double readReal(std::string_view digits)
{
    // fast_float rounds exactly as strtod does, out-of-range values included (to
    // infinity or zero), at several times the speed of the standard library's
    // from_chars here; text that is no number leaves the value at 0.
    double value = 0.0;
    fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

const char* readRealPrefix(const char* begin, const char* end, double& value)
{
    const auto result = fast_float::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr != begin ? result.ptr : nullptr;
}

const char* readIntegerPrefix(const char* begin, const char* end, int64_t& value)
{
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr != begin ? result.ptr : nullptr;
}

int64_t readInteger(std::string_view digits)
{
    int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc() && result.ptr == digits.data() + digits.size()) return value;
    // "1e3", "12.5" or a number beyond 64 bits: read it as the number it shows.
    const double real = readReal(digits);
    if (std::isnan(real)) return 0;
    constexpr double limit = 9223372036854775807.0;
    if (real >= limit) return std::numeric_limits<int64_t>::max();
    if (real <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(real);
}

} // namespace eng::plist::detail
