#pragma once
// What a custom event carries: nothing, a text, an int, a bool, a pointer (usually
// the sender, borrowed for the dispatch) or a ValueMap. Reading it as another kind
// gives that kind's empty value.

#include "engine/base/Value.h"

#include <string>
#include <variant>

namespace eng {

class EventPayload {
public:
    enum class Kind { NONE, STRING, INT, BOOL, POINTER, MAP };

    EventPayload() = default;
    EventPayload(const char* text) : value_(std::string(text ? text : "")) {}
    EventPayload(std::string text) : value_(std::move(text)) {}
    EventPayload(int number) : value_(number) {}
    EventPayload(bool flag) : value_(flag) {}
    EventPayload(void* pointer) : value_(pointer) {}
    EventPayload(ValueMap map) : value_(std::move(map)) {}

    [[nodiscard]] Kind getKind() const { return static_cast<Kind>(value_.index()); }
    [[nodiscard]] bool isNone() const { return getKind() == Kind::NONE; }

    [[nodiscard]] const std::string& getString() const;
    [[nodiscard]] int getInt() const;
    [[nodiscard]] bool getBool() const;
    [[nodiscard]] void* getPointer() const;
    template <class T> [[nodiscard]] T* getPointer() const { return static_cast<T*>(getPointer()); }
    [[nodiscard]] const ValueMap& getValueMap() const;

private:
    std::variant<std::monostate, std::string, int, bool, void*, ValueMap> value_;
};

} // namespace eng
