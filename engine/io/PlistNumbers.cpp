#include "engine/io/PlistNumbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fast_float/fast_float.h>
#include <limits>
#include <string>

namespace eng::plist::detail {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

using DoubleFormat = fast_float::binary_format<double>;
constexpr uint64_t kZeroLetters = 0x3030303030303030ULL;
constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// How many of the eight letters in `chunk` (the first in its lowest byte) are digits
// before the first that is not. Carries and borrows only run upwards, so the bytes
// below the first non-digit are tested exactly.
[[gnu::always_inline]] inline int leadingDigitCount(uint64_t chunk)
{
    const uint64_t notDigit = ((chunk + 0x4646464646464646ULL) | (chunk - kZeroLetters)) & 0x8080808080808080ULL;
    return notDigit ? std::countr_zero(notDigit) / 8 : 8;
}

// The first `count` (1 to 8) digits of `chunk` as a number: the digits are moved to
// the top of the word and '0's fill in below them, which read as leading zeros.
[[gnu::always_inline]] inline uint64_t leadingDigitsValue(uint64_t chunk, int count)
{
    const int shift = 8 * (8 - count);
    const uint64_t padded = shift == 0 ? chunk : (chunk << shift) | (kZeroLetters >> (64 - shift));
    return fast_float::parse_eight_digits_unrolled(padded);
}

// The run of digits that starts at `at`, read eight letters at a time, added to
// `mantissa`; the end of the run, or null when the digits come to more than 19 in all
// (`count` holds those before). The library then reads the number itself. The caller
// sees to it that the text goes on far enough for every look.
[[gnu::always_inline]] inline const char* addDigits(const char* at, uint64_t& mantissa, int& count)
{
    for (;;) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, at, sizeof chunk);
        const int digits = leadingDigitCount(chunk);
        if (digits == 0) return at;
        count += digits;
        if (count > 19) return nullptr;
        mantissa = mantissa * kPowersOfTen[digits] + leadingDigitsValue(chunk, digits);
        at += digits;
        if (digits < 8) return at;
    }
}

// A real written as every writer writes it, "-?digits.digits" with at most 19 digits
// and no exponent, read with the very steps fast_float takes for it (Clinger's exact
// division, else Eisel and Lemire's product, in the default rounding to nearest) but
// with its digits taken eight at a time. Null for anything else.
const char* readPlainReal(const char* begin, const char* end, double& value)
{
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    // A sign, 19 digits and a point, and the eight letters of the last look.
    constexpr ptrdiff_t kLongestLook = 1 + 19 + 1 + 8;
    if (end - begin < kLongestLook) return nullptr;
    const char* at = begin;
    const bool negative = at < end && *at == '-';
    if (negative) ++at;
    uint64_t mantissa = 0;
    int count = 0;
    at = addDigits(at, mantissa, count);
    if (!at) return nullptr;
    int64_t exponent = 0;
    if (at < end && *at == '.') {
        const char* fraction = at + 1;
        at = addDigits(fraction, mantissa, count);
        if (!at) return nullptr;
        exponent = fraction - at;
    }
    if (count == 0 || *at == 'e' || *at == 'E') return nullptr;
    if (exponent >= DoubleFormat::min_exponent_fast_path() && mantissa <= DoubleFormat::max_mantissa_fast_path()) {
        value = static_cast<double>(mantissa);
        if (exponent < 0) value = value / DoubleFormat::exact_power_of_ten(-exponent);
        if (negative) value = -value;
        return at;
    }
    const fast_float::adjusted_mantissa rounded = fast_float::compute_float<DoubleFormat>(exponent, mantissa);
    // Too close to call from 64 bits of the digits: the library compares them all.
    if (rounded.power2 < 0) return nullptr;
    fast_float::to_float(negative, rounded, value);
    return at;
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
    // fast_float rounds exactly as strtod does, out-of-range values included (to
    // infinity or zero), at several times the speed of the standard library's
    // from_chars here; text that is no number leaves the value at 0.
    double value = 0.0;
    fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

const char* readRealPrefix(const char* begin, const char* end, double& value)
{
    if (const char* plainEnd = readPlainReal(begin, end, value)) return plainEnd;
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
