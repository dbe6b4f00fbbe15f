#pragma once
// A dynamically typed value as read from a property list: nothing, a boolean, a
// 64-bit integer, a double, a text, a vector of values or a text-keyed map.
// The conversions are lenient the way the data tables need them: a number stored
// as text reads as a number, and a number reads as its decimal text.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() : boolean_(false) {}
    explicit Value(bool v) : type_(Type::BOOLEAN), boolean_(v) {}
    explicit Value(int v) : type_(Type::INTEGER), integer_(v) {}
    explicit Value(int64_t v) : type_(Type::INTEGER), integer_(v) {}
    explicit Value(float v) : type_(Type::DOUBLE), double_(v) {}
    explicit Value(double v) : type_(Type::DOUBLE), double_(v) {}
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Value(const Value& other);
    // Moves and destruction run for every element of every table: kept in line, with
    // only the release of a held text or container out of line.
    Value(Value&& other) noexcept { moveFrom(std::move(other)); }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            reset();
            moveFrom(std::move(other));
        }
        return *this;
    }
    ~Value() { reset(); }

    [[nodiscard]] Type getType() const { return type_; }
    [[nodiscard]] bool isNull() const { return type_ == Type::NONE; }
    [[nodiscard]] bool isNumber() const { return type_ == Type::INTEGER || type_ == Type::DOUBLE; }

    // Numbers from numbers, booleans (0/1) and texts holding a number (else 0).
    [[nodiscard]] int asInt() const;
    [[nodiscard]] int64_t asInt64() const;
    [[nodiscard]] float asFloat() const { return static_cast<float>(asDouble()); }
    [[nodiscard]] double asDouble() const;
    // Non-zero numbers are true; texts are true unless empty, "0" or "false".
    [[nodiscard]] bool asBool() const;
    // Texts as they are; integers in decimal; doubles in the shortest text that reads
    // back to the same double; booleans as "true"/"false"; anything else empty.
    [[nodiscard]] std::string asString() const;

    // The held container, or an empty one for any other kind.
    [[nodiscard]] const ValueVector& asValueVector() const;
    [[nodiscard]] const ValueMap& asValueMap() const;
    // Mutable access; turns a value of another kind into an empty container first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;

private:
    void reset()
    {
        if (type_ >= Type::STRING) releaseHeld();
        type_ = Type::NONE;
    }
    void releaseHeld();
    void copyFrom(const Value& other);
    void moveFrom(Value&& other) noexcept
    {
        switch (other.type_) {
        case Type::STRING: moveStringFrom(other); break;
        case Type::VECTOR: vector_ = other.vector_; break;
        case Type::MAP: map_ = other.map_; break;
        default: copyScalarFrom(other); break;
        }
        type_ = other.type_;
        other.type_ = Type::NONE;
    }
    // Nothing, booleans and numbers: copies and moves alike take the value as it is.
    void copyScalarFrom(const Value& other) noexcept
    {
        switch (other.type_) {
        case Type::BOOLEAN: boolean_ = other.boolean_; break;
        case Type::INTEGER: integer_ = other.integer_; break;
        case Type::DOUBLE: double_ = other.double_; break;
        default: break;
        }
    }
    void moveStringFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union {
        bool boolean_;
        int64_t integer_;
        double double_;
        std::string string_; // held in place: a text costs no extra allocation
        ValueVector* vector_;
        ValueMap* map_;
    };
};

} // namespace eng
