/*
 * Manages a tagged union: type_ says which member is alive, and construction, copying and release
 * must all agree with it. Texts live inside the union and need explicit construction and
 * destruction, while vectors and maps are owned through pointers. Copies are deep, and moves hand
 * over the contents and leave the source as NONE. The conversions switch on the tag and fall back
 * to zero, false or empty.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace eng {

const Value Value::Null;

namespace {
// Shared by the const container accessors, which return references and so need an object that
// outlives the call.
const ValueVector emptyVector;
const ValueMap emptyMap;

double textToDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The shortest text that reads back as the same number.
std::string shortestText(double value)
{
    // 32 bytes suffice: the longest result, with sign, 17 digits, point and exponent, takes 24
    // characters.
    char buffer[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    // A standard library without the floating-point to_chars (the browser build's):
    // the fewest significant digits, from 15 up, that still read back the same.
    int length = 0;
    // 17 significant digits always identify a double, so the last pass succeeds for any finite
    // number. 0.1 is done at 15 digits, while 0.1 + 0.2 needs 17 and becomes 0.30000000000000004.
    for (int digits = 15; digits <= 17; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return std::string(buffer, static_cast<size_t>(length));
#endif
}

int64_t textToInt64(const std::string& text)
{
    // A text such as "12.5" or "1e3" still reads as the number it shows.
    char* end = nullptr;
    const long long whole = std::strtoll(text.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use. For "1e3" that is the e, so the text is
    // read again as a double and gives 1000 instead of 1; "12.5" gives 12. Plain whole numbers
    // skip the double, which would lose digits above 2^53.
    if (end && (*end == '.' || *end == 'e' || *end == 'E')) return static_cast<int64_t>(textToDouble(text));
    return whole;
}
} // namespace

// No string exists in the union yet, so it has to be constructed in place; assigning to it would
// be undefined.
Value::Value(const char* v) : type_(Type::STRING) { new (&string_) std::string(v); }
Value::Value(std::string v) : type_(Type::STRING) { new (&string_) std::string(std::move(v)); }
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(new ValueMap(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copying first keeps the old value if an allocation throws. It also covers assigning an
        // element of this value's own container, which reset() would destroy before it was read.
        Value copy(other);
        reset();
        moveFrom(std::move(copy));
    }
    return *this;
}

// Frees the contents but leaves type_ alone; reset() must set it to NONE afterwards, or the
// contents would be freed twice.
void Value::releaseHeld()
{
    switch (type_) {
    case Type::STRING: string_.~basic_string(); break;
    case Type::VECTOR: delete vector_; break;
    case Type::MAP: delete map_; break;
    default: break;
    }
}

void Value::copyFrom(const Value& other)
{
    // The kind is set once the copy exists, so a failed allocation leaves nothing to free.
    switch (other.type_) {
    case Type::STRING: new (&string_) std::string(other.string_); break;
    case Type::VECTOR: vector_ = new ValueVector(*other.vector_); break;
    case Type::MAP: map_ = new ValueMap(*other.map_); break;
    default: copyScalarFrom(other); break;
    }
    type_ = other.type_;
}

void Value::moveStringFrom(Value& other) noexcept
{
    new (&string_) std::string(std::move(other.string_));
    // moveFrom() marks the source as NONE next, so its destructor will no longer destroy this
    // string.
    other.string_.~basic_string();
}

int Value::asInt() const { return static_cast<int>(asInt64()); }

int64_t Value::asInt64() const
{
    switch (type_) {
    case Type::BOOLEAN: return boolean_ ? 1 : 0;
    case Type::INTEGER: return integer_;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    case Type::DOUBLE: return static_cast<int64_t>(double_);
    case Type::STRING: return textToInt64(string_);
    default: return 0;
    }
}

double Value::asDouble() const
{
    switch (type_) {
    case Type::BOOLEAN: return boolean_ ? 1.0 : 0.0;
    case Type::INTEGER: return static_cast<double>(integer_);
    case Type::DOUBLE: return double_;
    case Type::STRING: return textToDouble(string_);
    default: return 0.0;
    }
}

bool Value::asBool() const
{
    switch (type_) {
    case Type::BOOLEAN: return boolean_;
    case Type::INTEGER: return integer_ != 0;
    case Type::DOUBLE: return double_ != 0.0;
    // Only these exact spellings are false; "0.0" and "False" read as true.
    case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
    default: return false;
    }
}

std::string Value::asString() const
{
    switch (type_) {
    case Type::BOOLEAN: return boolean_ ? "true" : "false";
    case Type::INTEGER: return std::to_string(integer_);
    case Type::DOUBLE: return shortestText(double_);
    case Type::STRING: return string_;
    default: return {};
    }
}

const ValueVector& Value::asValueVector() const { return type_ == Type::VECTOR ? *vector_ : emptyVector; }
const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *map_ : emptyMap; }

ValueVector& Value::asValueVector()
{
    // Whatever was held before is discarded, so check the type first if it matters.
    if (type_ != Type::VECTOR) *this = Value(ValueVector{});
    return *vector_;
}

ValueMap& Value::asValueMap()
{
    if (type_ != Type::MAP) *this = Value(ValueMap{});
    return *map_;
}

bool Value::operator==(const Value& other) const
{
    // Kinds are not converted for comparison: the integer 1 differs from the double 1.0 and from
    // the text "1".
    if (type_ != other.type_) return false;
    switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return boolean_ == other.boolean_;
    case Type::INTEGER: return integer_ == other.integer_;
    case Type::DOUBLE: return double_ == other.double_;
    case Type::STRING: return string_ == other.string_;
    // Containers are compared by content, not by pointer, descending into nested values.
    case Type::VECTOR: return *vector_ == *other.vector_;
    case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

} // namespace eng
