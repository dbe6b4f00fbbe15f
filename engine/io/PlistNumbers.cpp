#include "engine/io/PlistNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace eng::plist::detail {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A plain decimal of at most 15 digits ("86.0", "-0.25") is read exactly: its digits
// and the power of ten are both exact doubles, and one division rounds correctly.
// The data tables are nearly all such numbers; anything else goes to the library.
std::optional<double> readShortDecimal(std::string_view text)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMaxDigits = 15;
    if (text.size() > kMaxDigits + 2) return std::nullopt; // sign and point included
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > kMaxDigits) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            fractionDigits += afterPoint ? 1 : 0;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const double value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    return negative ? -value : value;
}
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
    if (const auto exact = readShortDecimal(digits)) return *exact;
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) return std::strtod(std::string(digits).c_str(), nullptr);
    return value;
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
