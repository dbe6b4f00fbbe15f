/*
 * Decides whether saved values can be read as the kind their map calls for, and says in words why
 * not. The asStored functions convert one value or return nothing; two of them share wholeNumber
 * for integers held in either number type. whyRefused runs the matching reader over a map and
 * describes the first entry that fails, and whySetRefused does so for four maps and puts the
 * file's name in front. The index of a map links readers, wording and file names, so their orders
 * must agree.
 */
#include "state/SaveCheck.h"

#include "state/StorageManager.h"

#include <climits>
#include <cmath>

namespace savecheck {

namespace {

// The whole number a value holds, if it holds one within [low, high].
std::optional<int64_t> wholeNumber(const eng::Value& value, double low, double high)
{
    if (value.getType() == eng::Value::Type::INTEGER) {
        const int64_t whole = value.asInt64();
        if (static_cast<double>(whole) < low || static_cast<double>(whole) > high) return std::nullopt;
        return whole;
    }
    if (value.getType() != eng::Value::Type::DOUBLE) return std::nullopt;
    const double real = value.asDouble();
    // The tests come before the cast because converting a real outside the integer's range is
    // undefined. 3.0 passes as 3, 3.5 does not; infinity equals its own trunc, so it needs the
    // finite test.
    if (!std::isfinite(real) || real != std::trunc(real) || real < low || real > high) return std::nullopt;
    return static_cast<int64_t>(real);
}

const char* kindName(eng::Value::Type type)
{
    switch (type) {
    case eng::Value::Type::NONE: return "nothing";
    case eng::Value::Type::BOOLEAN: return "a boolean";
    case eng::Value::Type::INTEGER: return "an integer";
    case eng::Value::Type::DOUBLE: return "a real";
    case eng::Value::Type::STRING: return "a text";
    case eng::Value::Type::VECTOR: return "an array";
    case eng::Value::Type::MAP: return "a dictionary";
    }
    return "an unknown value";
}

// Indexed like the cases in reads; an index above 3 would run past the end.
constexpr const char* kWanted[] = {"a 32-bit integer", "a number", "a boolean", "a text"};

bool reads(size_t index, const eng::Value& value)
{
    switch (index) {
    case 0: return asStoredInt(value).has_value();
    case 1: return asStoredDouble(value).has_value();
    case 2: return asStoredBool(value).has_value();
    default: return asStoredString(value).has_value();
    }
}

} // namespace

std::optional<int32_t> asStoredInt(const eng::Value& value)
{
    const auto whole = wholeNumber(value, INT32_MIN, INT32_MAX);
    if (!whole) return std::nullopt;
    return static_cast<int32_t>(*whole);
}

std::optional<double> asStoredDouble(const eng::Value& value)
{
    // Takes both number types, so an integer 5 reads as 5.0; booleans and texts are refused.
    if (!value.isNumber()) return std::nullopt;
    return value.asDouble();
}

std::optional<bool> asStoredBool(const eng::Value& value)
{
    if (value.getType() != eng::Value::Type::BOOLEAN) return std::nullopt;
    return value.asBool();
}

std::optional<std::string> asStoredString(const eng::Value& value)
{
    if (value.getType() == eng::Value::Type::STRING) return value.asString();
    // 2^63 itself is beyond int64_t; the largest double below it is not.
    constexpr double kBeyondInt64 = 9223372036854775808.0;
    // A time that a tool rewrote as a number becomes text again: 1700000000000 gives
    // "1700000000000".
    const auto whole = wholeNumber(value, -kBeyondInt64, std::nextafter(kBeyondInt64, 0.0));
    if (!whole) return std::nullopt;
    return std::to_string(*whole);
}

std::string whyRefused(size_t index, const eng::ValueMap& stored)
{
    for (const auto& [key, value] : stored) {
        if (reads(index, value)) continue;
        // Numbers are quoted in the message, as in "KEY holds a real (2.5) where a 32-bit integer
        // belongs"; for other kinds the name of the kind has to do.
        std::string shown = value.isNumber() ? " (" + value.asString() + ")" : "";
        return key + " holds " + kindName(value.getType()) + shown + " where " + kWanted[index] + " belongs";
    }
    return {};
}

std::string whySetRefused(const std::array<eng::ValueMap, 4>& maps)
{
    const char* files[] = {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                           StorageManager::kStringFile};
    for (size_t i = 0; i < maps.size(); ++i)
        if (std::string why = whyRefused(i, maps[i]); !why.empty()) return std::string(files[i]) + ": " + why;
    return {};
}

} // namespace savecheck
