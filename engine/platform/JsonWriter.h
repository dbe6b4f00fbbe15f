#pragma once
// A compact JSON text built call by call, for the headless dump. Commas are placed
// by the writer; texts are escaped and invalid UTF-8 becomes U+FFFD, so the result
// always parses. Non-finite numbers are written as null.

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The next value belongs to this key of the open object.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(int number) { return value(static_cast<int64_t>(number)); }
    JsonWriter& value(int64_t number);
    JsonWriter& value(double number);
    JsonWriter& null();
    // A property-list value: maps become objects with their keys in sorted order.
    JsonWriter& value(const Value& item);

    [[nodiscard]] const std::string& str() const { return text_; }

private:
    void beforeValue();
    void writeString(std::string_view text);

    std::string text_;
    // One entry per open container: whether it already holds an element.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

} // namespace eng::platform
