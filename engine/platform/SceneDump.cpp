/*
 * Describes the running game as one line of JSON: the node trees, the key-value store and the
 * time. sceneDumpJson builds the top object, nodeJson recurses through a tree and valueJson
 * through stored values. classNameOf supplies both the "class" entries and the names that the
 * left-out list is compared with. Members keep the order in which they are added, so the order of
 * statements is the order of the output.
 */
#include "engine/platform/SceneDump.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <vector>

namespace eng::platform {

namespace {

// Drops the namespaces of a demangled name ("eng::ui::Button" -> "Button"),
// leaving template arguments as they are.
std::string withoutNamespaces(const std::string& name)
{
    // Separators inside angle brackets are skipped: "eng::ui::Button" moves start to 5 and then 9,
    // giving "Button", while "eng::Box<eng::Node>" gives "Box<eng::Node>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

using Json = nlohmann::ordered_json;

// Maps become objects with their keys sorted, so two dumps of one store compare equal.
Json valueJson(const Value& item)
{
    switch (item.getType()) {
    case Value::Type::NONE: return nullptr;
    case Value::Type::BOOLEAN: return item.asBool();
    case Value::Type::INTEGER: return item.asInt64();
    case Value::Type::DOUBLE: return item.asDouble();
    case Value::Type::STRING: return item.asString();
    case Value::Type::VECTOR: {
        Json array = Json::array();
        for (const Value& element : item.asValueVector())
            array.push_back(valueJson(element));
        return array;
    }
    case Value::Type::MAP: {
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& entry : item.asValueMap())
            entries.push_back(&entry);
        // Sorts pointers, so no stored value is copied. The order is that of string comparison:
        // "a10" comes before "a2".
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        // The keys are sorted and unique: appended straight to the object's list,
        // where inserting by key would search the whole list each time.
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(entries.size());
        for (const auto* entry : entries)
            members.Container::emplace_back(entry->first, valueJson(entry->second));
        return object;
    }
    }
    return nullptr;
}

// Adds members only for the kinds it knows. The casts also match derived classes, so a subclass of
// Button reports its state too.
void addKindSpecific(Json& json, const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->getString();
    if (const auto* field = dynamic_cast<const ui::TextField*>(&node)) json["text"] = field->getString();
    if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
        json["enabled"] = button->isEnabled();
        json["bright"] = button->isBright();
    }
}

using ClassNames = std::vector<std::string>;

// Compares the exact class name without namespaces, so a subclass of a listed class is still
// dumped. Testing for an empty list first saves demangling a name for every node.
bool isLeftOut(const Node& node, const ClassNames& leftOut)
{
    return !leftOut.empty() && std::find(leftOut.begin(), leftOut.end(), classNameOf(node)) != leftOut.end();
}

Json nodeJson(const Node& node, bool parentShown, const ClassNames& leftOut)
{
    // "visible" is the node's own flag; "shown" also needs every ancestor to be visible. A visible
    // button in a hidden panel has visible true and shown false.
    const bool shown = parentShown && node.isVisible();
    const Size size = node.getContentSize();
    // The node's own box, from its origin to its content size, carried into world coordinates.
    const Rect world = node.getNodeToWorldTransform().applyToRect(Rect(0.f, 0.f, size.width, size.height));

    Json json = Json::object();
    json["class"] = classNameOf(node);
    json["name"] = node.getName();
    json["tag"] = node.getTag();
    json["visible"] = node.isVisible();
    json["shown"] = shown;
    json["opacity"] = static_cast<int>(node.getDisplayedOpacity());
    json["rect"] = {world.origin.x, world.origin.y, world.size.width, world.size.height};
    json["z"] = node.getLocalZOrder();
    // Only a node drawn scaled or mirrored says so (a finger turned upside down
    // points down); the rest keep the dump small.
    if (node.getScaleX() != 1.f || node.getScaleY() != 1.f) json["scale"] = {node.getScaleX(), node.getScaleY()};
    addKindSpecific(json, node);
    // Keep this the last member added: ordered_json stores members in a vector, so adding another
    // could move them and leave this reference dangling.
    Json& children = json["children"] = Json::array();
    // A left-out child takes its whole subtree with it.
    for (const Node* child : node.getChildren())
        if (!isLeftOut(*child, leftOut)) children.push_back(nodeJson(*child, shown, leftOut));
    return json;
}

} // namespace

// typeid on a reference gives the dynamic type, so a node seen through the base class reports its
// real one. The demangler allocates with malloc, hence std::free as the deleter; if it fails, the
// mangled name is used.
std::string classNameOf(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return withoutNamespaces(status == 0 && demangled ? demangled.get() : mangled);
}

std::string sceneDumpJson(const Node* scene, const ValueMap& store, int64_t timeMs, const Node* overlay,
                          const Node* notice, const ClassNames& classesLeftOut)
{
    Json dump = Json::object();
    // The filter applies to children only: a scene, overlay or notice whose own class is listed is
    // still dumped. No scene gives null.
    dump["scene"] = scene ? nodeJson(*scene, true, classesLeftOut) : Json(nullptr);
    // This reference is used up before "time_ms" is added, since a new member of dump may move the
    // earlier ones.
    Json& stored = dump["store"] = Json::object();
    // All four kinds appear in each dump; one that is missing or not a map becomes an empty
    // object, so readers need not test for the key.
    for (const char* kind : {"int", "double", "bool", "string"}) {
        const auto found = store.find(kind);
        const bool present = found != store.end() && found->second.getType() == Value::Type::MAP;
        stored[kind] = present ? valueJson(found->second) : Json::object();
    }
    dump["time_ms"] = timeMs;
    // Unlike "scene", the overlay and the notice have no key at all when there is none.
    if (overlay) dump["overlay"] = nodeJson(*overlay, true, classesLeftOut);
    if (notice) dump["notice"] = nodeJson(*notice, true, classesLeftOut);
    // An indent of -1 keeps the text on one line. The replace handler turns invalid UTF-8 into
    // U+FFFD; the default one would throw and lose the dump.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace eng::platform
