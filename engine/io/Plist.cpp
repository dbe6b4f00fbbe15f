#include "engine/io/Plist.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistBinary.h"
#include "engine/io/PlistFastReader.h"
#include "engine/io/PlistNumbers.h"
#include "engine/io/PosixFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace eng::plist {

using detail::numberText;
using detail::readInteger;
using detail::readReal;

namespace {
// Deeper nesting than this is no game data but a broken or hostile file; refusing
// it keeps the recursive reader off the end of the stack.
constexpr int kMaxDepth = 256;

// Whitespace-only text is kept when it is an element's only content, so a string of
// spaces survives; entities and line ends are decoded as XML requires. An element's
// leading text is stored in the element itself, which halves the nodes to build
// and to walk.
constexpr unsigned kParseOptions =
    pugi::parse_escapes | pugi::parse_eol | pugi::parse_cdata | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

bool isText(const pugi::xml_node& node)
{
    const auto type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The element's text: its leading text, joined with any further pieces (text
// around a CDATA section).
std::string textOf(const pugi::xml_node& element)
{
    std::string text(element.value());
    for (pugi::xml_node piece = element.first_child(); piece; piece = piece.next_sibling())
        if (isText(piece)) text += piece.value();
    return text;
}

enum class Kind { Key, String, Integer, Real, True, False, Dict, Array, Other };

// Compares in line: this runs for every element, and the names are a few letters.
template <size_t N> bool named(const char* name, const char (&expected)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (name[i] != expected[i]) return false;
    return true;
}

Kind kindOf(const char* name)
{
    switch (name[0]) {
    case 'k': return named(name, "key") ? Kind::Key : Kind::Other;
    case 's': return named(name, "string") ? Kind::String : Kind::Other;
    case 'i': return named(name, "integer") ? Kind::Integer : Kind::Other;
    case 'r': return named(name, "real") ? Kind::Real : Kind::Other;
    case 't': return named(name, "true") ? Kind::True : Kind::Other;
    case 'f': return named(name, "false") ? Kind::False : Kind::Other;
    case 'd': return named(name, "dict") ? Kind::Dict : Kind::Other;
    case 'a': return named(name, "array") ? Kind::Array : Kind::Other;
    default: return Kind::Other;
    }
}

size_t countElements(const pugi::xml_node& container)
{
    size_t count = 0;
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

bool readValue(const pugi::xml_node& element, Kind kind, Value& out, int depth);

bool readDict(const pugi::xml_node& element, ValueMap& map, int depth)
{
    // Rehashing while filling would cost more than one extra pass over the children.
    map.reserve(countElements(element) / 2);
    pugi::xml_node key;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const Kind kind = kindOf(child.name());
        if (kind == Kind::Key) {
            key = child;
            continue;
        }
        // A value without a key before it has nowhere to go; an unknown kind drops its key.
        if (!key || kind == Kind::Other) {
            key = pugi::xml_node();
            continue;
        }
        // Read straight into the map's slot; a repeated key keeps its last value.
        Value& slot = map[textOf(std::exchange(key, pugi::xml_node()))];
        slot = Value();
        if (!readValue(child, kind, slot, depth + 1)) return false;
    }
    return true;
}

bool readArray(const pugi::xml_node& element, ValueVector& vector, int depth)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const Kind kind = kindOf(child.name());
        if (kind == Kind::Key || kind == Kind::Other) continue;
        if (!readValue(child, kind, vector.emplace_back(), depth + 1)) return false;
    }
    return true;
}

// Fills `out` from one value element. Kinds a game never writes (date, data, or
// anything unknown) are skipped by the containers. Returns false only when the
// document must be refused as a whole.
bool readValue(const pugi::xml_node& element, Kind kind, Value& out, int depth)
{
    if (depth > kMaxDepth) return false;
    switch (kind) {
    case Kind::String: out = Value(textOf(element)); break;
    case Kind::Integer: out = Value(readInteger(numberText(std::string_view(element.value())))); break;
    case Kind::Real: out = Value(readReal(numberText(std::string_view(element.value())))); break;
    case Kind::True: out = Value(true); break;
    case Kind::False: out = Value(false); break;
    case Kind::Dict: return readDict(element, out.asValueMap(), depth);
    case Kind::Array: return readArray(element, out.asValueVector(), depth);
    case Kind::Key:
    case Kind::Other: break;
    }
    return true;
}

// False unless the document is a `plist` element holding a `dict`.
bool readDocument(const pugi::xml_document& document, ValueMap& map)
{
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) return false;
    pugi::xml_node dict = root.first_child();
    while (dict && dict.type() != pugi::node_element)
        dict = dict.next_sibling();
    if (!dict || kindOf(dict.name()) != Kind::Dict) return false;
    return readDict(dict, map, 1);
}

ValueMap mapOf(const pugi::xml_document& document, const pugi::xml_parse_result& result, std::string_view origin)
{
    if (!result) {
        logOnce(origin, "unreadable property list " + std::string(origin) + ": " + result.description());
        return {};
    }
    ValueMap map;
    if (!readDocument(document, map)) {
        logOnce(origin, "not a property list: " + std::string(origin));
        return {};
    }
    return map;
}
} // namespace

ValueMap parse(std::string_view xml)
{
    if (detail::looksBinary(xml)) return detail::readBinaryForm(xml).value_or(ValueMap());
    if (auto plain = detail::readPlainForm(xml)) return std::move(*plain);
    return detail::parseWithDom(xml);
}

ValueMap detail::parseWithDom(std::string_view xml)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_auto);
    return mapOf(document, result, "<memory>");
}

std::optional<ValueMap> parseDocument(std::string_view xml)
{
    if (detail::looksBinary(xml)) return detail::readBinaryForm(xml);
    if (auto plain = detail::readPlainForm(xml)) return plain;
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_auto);
    ValueMap map;
    if (!result || !readDocument(document, map)) return std::nullopt;
    return map;
}

ValueMap readFile(const std::string& path)
{
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    std::optional<std::string> contents = posix_file::readWhole(fullPath);
    if (!contents) {
        logOnce(fullPath, "missing property list " + fullPath);
        return {};
    }
    if (detail::looksBinary(*contents)) {
        if (auto binary = detail::readBinaryForm(*contents)) return std::move(*binary);
        logOnce(fullPath, "unreadable binary property list " + fullPath);
        return {};
    }
    if (auto plain = detail::readPlainForm(*contents)) return std::move(*plain);
    // Parsed in the buffer just read: no second copy of the file.
    pugi::xml_document document;
    const auto result =
        document.load_buffer_inplace(contents->data(), contents->size(), kParseOptions, pugi::encoding_auto);
    return mapOf(document, result, fullPath);
}

namespace {
constexpr const char* kDocumentType =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

std::string realText(double value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return std::string(buffer, static_cast<size_t>(length));
}

std::string integerText(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void writeText(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node element = parent.append_child(name);
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDict(pugi::xml_node parent, const ValueMap& map)
{
    pugi::xml_node dict = parent.append_child("dict");
    // Sorted keys make the same map always give the same file.
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map)
        if (!entry.second.isNull()) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        writeText(dict, "key", entry->first);
        writeValue(dict, entry->second);
    }
}

// A null value has no form in a property list; containers leave it out.
void writeValue(pugi::xml_node parent, const Value& value)
{
    switch (value.getType()) {
    case Value::Type::NONE: break;
    case Value::Type::BOOLEAN: parent.append_child(value.asBool() ? "true" : "false"); break;
    case Value::Type::INTEGER: writeText(parent, "integer", integerText(value.asInt64())); break;
    case Value::Type::DOUBLE: writeText(parent, "real", realText(value.asDouble())); break;
    case Value::Type::STRING: writeText(parent, "string", value.asString()); break;
    case Value::Type::VECTOR: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& element : value.asValueVector())
            writeValue(array, element);
        break;
    }
    case Value::Type::MAP: writeDict(parent, value.asValueMap()); break;
    }
}

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};
} // namespace

std::string serialize(const ValueMap& root)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDocumentType);
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeDict(plist, root);

    StringWriter writer;
    document.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool writeFile(const std::string& path, const ValueMap& root)
{
    return FileUtils::getInstance().writeStringToFile(serialize(root), path);
}

} // namespace eng::plist
