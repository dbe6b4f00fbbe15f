/*
 * Appends JSON directly to one string, with no tree in between. Values and keys pass through
 * beforeValue, which decides on the comma from a stack with one flag per open container and from
 * afterKey_. The caller has to balance each begin with the matching end and give a key before each
 * value of an object. Property-list values are written by recursion through the same calls.
 */
#include "engine/platform/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng::platform {

namespace {

// Length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) return 1;
    // The lead byte's high bits give the length and its low bits start the code point. C3 A9 has
    // length 2 and starts with 3; the next byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so it is overlong and refused.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < smallest[length];
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

} // namespace

// For {"a":1,"b":2}: the first key finds the flag false, writes no comma and sets it; the 1 finds
// afterKey_ set and only clears it; the second key finds the flag true and writes the comma.
// Outside all containers the stack is empty and nothing is written.
void JsonWriter::beforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) text_ += ',';
        hasElement_.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject()
{
    beforeValue();
    text_ += '{';
    // Pushed after beforeValue, which has to mark the new object as an element of its parent, not
    // of itself.
    hasElement_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    text_ += '}';
    // Makes the parent current again. The stack must not be empty here, so each end needs an
    // earlier begin.
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    beforeValue();
    text_ += '[';
    hasElement_.push_back(false);
    return *this;
}

// The stack does not record which kind of container is open, so the caller must pick the end call
// that matches.
JsonWriter& JsonWriter::endArray()
{
    text_ += ']';
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    beforeValue();
    writeString(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    beforeValue();
    writeString(text);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    beforeValue();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(int64_t number)
{
    beforeValue();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number)
{
    // JSON has no infinity or NaN. This returns before beforeValue because null() calls it itself,
    // and a second call would add a stray comma.
    if (!std::isfinite(number)) return null();
    beforeValue();
    // Without a precision to_chars writes the shortest text that reads back as the same double, at
    // most 24 characters, so the buffer cannot run out.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    text_.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::null()
{
    beforeValue();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::value(const Value& item)
{
    switch (item.getType()) {
    case Value::Type::NONE: return null();
    case Value::Type::BOOLEAN: return value(item.asBool());
    case Value::Type::INTEGER: return value(item.asInt64());
    case Value::Type::DOUBLE: return value(item.asDouble());
    case Value::Type::STRING: return value(std::string_view(item.asString()));
    case Value::Type::VECTOR:
        beginArray();
        for (const Value& element : item.asValueVector())
            value(element);
        return endArray();
    case Value::Type::MAP: {
        // Sorting pointers avoids copying the nested values; they stay valid because the map is
        // not changed meanwhile.
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& entry : item.asValueMap())
            entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        beginObject();
        for (const auto* entry : entries)
            key(entry->first).value(entry->second);
        return endObject();
    }
    }
    // Reached when no case matched; a null still gives a preceding key its value.
    return null();
}

void JsonWriter::writeString(std::string_view text)
{
    text_ += '"';
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            static const char* const hex = "0123456789abcdef";
            switch (c) {
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default: text_ += std::string("\\u00") + hex[byte >> 4] + hex[byte & 0xF];
            }
        } else if (byte >= 0x80) {
            const size_t length = utf8SequenceLength(text, i);
            // One bad byte is replaced and reading resumes at the next, so a lone E2 82 at the end
            // gives two U+FFFD.
            if (length == 0) {
                text_ += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
            text_.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            text_ += c;
        }
        ++i;
    }
    text_ += '"';
}

} // namespace eng::platform
