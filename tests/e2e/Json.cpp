/*
 * Copies a parsed nlohmann tree into plain Json values, so that callers need only the simple
 * struct. Lookups that miss give a shared null value instead of failing, which lets tests chain
 * keys freely and findNodeByName walk nodes without a name or children. Text that does not parse
 * gives nullopt.
 */
#include "Json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace e2e {

namespace {

// Being static, it outlives the lookups that return a reference to it.
const Json& nothing()
{
    static const Json empty;
    return empty;
}

Json fromParsed(const nlohmann::json& parsed)
{
    Json out;
    switch (parsed.type()) {
    case nlohmann::json::value_t::boolean:
        out.kind = Json::Kind::Bool;
        out.boolean = parsed.get<bool>();
        break;
    // All numbers become double, exact for whole numbers up to 2^53, well above the millisecond
    // times in the dumps.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        out.kind = Json::Kind::Number;
        out.number = parsed.get<double>();
        break;
    case nlohmann::json::value_t::string:
        out.kind = Json::Kind::String;
        out.text = parsed.get<std::string>();
        break;
    case nlohmann::json::value_t::array:
        out.kind = Json::Kind::Array;
        out.items.reserve(parsed.size());
        for (const auto& item : parsed)
            out.items.push_back(fromParsed(item));
        break;
    case nlohmann::json::value_t::object:
        out.kind = Json::Kind::Object;
        for (const auto& [key, item] : parsed.items())
            out.fields.emplace(key, fromParsed(item));
        break;
    // A JSON null keeps the default Kind::Null.
    default: break;
    }
    return out;
}

} // namespace

const Json& Json::operator[](const std::string& key) const
{
    const auto found = fields.find(key);
    return found == fields.end() ? nothing() : found->second;
}

const Json& Json::operator[](std::size_t index) const { return index < items.size() ? items[index] : nothing(); }

std::optional<Json> parseJson(const std::string& text)
{
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return fromParsed(parsed);
}

std::optional<Json> readJsonFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file leaves the text empty, which fails to parse and so gives nullopt as well.
    text << in.rdbuf();
    return parseJson(text.str());
}

// The result points into the tree under `node`, so that tree must outlive it. A missing name reads
// as empty text, so searching for an empty name matches the first unnamed node.
const Json* findNodeByName(const Json& node, const std::string& name)
{
    if (node["name"].text == name) return &node;
    for (const Json& child : node["children"].items) {
        if (const Json* found = findNodeByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace e2e
