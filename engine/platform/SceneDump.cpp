#include "engine/platform/SceneDump.h"

#include "engine/platform/JsonWriter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace eng::platform {

namespace {

// Drops the namespaces of a demangled name ("eng::ui::Button" -> "Button"),
// leaving template arguments as they are.
std::string withoutNamespaces(const std::string& name)
{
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

void writeKindSpecific(JsonWriter& json, const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        json.key("text").value(std::string_view(label->getString()));
    }
    if (const auto* field = dynamic_cast<const ui::TextField*>(&node)) {
        json.key("text").value(std::string_view(field->getString()));
    }
    if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
        json.key("enabled").value(button->isEnabled());
        json.key("bright").value(button->isBright());
    }
}

} // namespace

std::string classNameOf(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return withoutNamespaces(status == 0 && demangled ? demangled.get() : mangled);
}

void writeNode(JsonWriter& json, const Node& node, bool parentShown)
{
    const bool shown = parentShown && node.isVisible();
    const Size size = node.getContentSize();
    const Rect world = node.getNodeToWorldTransform().applyToRect(Rect(0.f, 0.f, size.width, size.height));

    json.beginObject();
    json.key("class").value(std::string_view(classNameOf(node)));
    json.key("name").value(std::string_view(node.getName()));
    json.key("tag").value(node.getTag());
    json.key("visible").value(node.isVisible());
    json.key("shown").value(shown);
    json.key("opacity").value(static_cast<int>(node.getDisplayedOpacity()));
    json.key("rect").beginArray();
    json.value(static_cast<double>(world.origin.x)).value(static_cast<double>(world.origin.y));
    json.value(static_cast<double>(world.size.width)).value(static_cast<double>(world.size.height));
    json.endArray();
    json.key("z").value(node.getLocalZOrder());
    writeKindSpecific(json, node);
    json.key("children").beginArray();
    for (const Node* child : node.getChildren())
        writeNode(json, *child, shown);
    json.endArray();
    json.endObject();
}

std::string sceneDumpJson(const Node* scene, const ValueMap& store, int64_t timeMs)
{
    JsonWriter json;
    json.beginObject().key("scene");
    if (scene) {
        writeNode(json, *scene, true);
    } else {
        json.null();
    }
    json.key("store").beginObject();
    for (const char* kind : {"int", "double", "bool", "string"}) {
        const auto found = store.find(kind);
        json.key(kind);
        if (found != store.end() && found->second.getType() == Value::Type::MAP) {
            json.value(found->second);
        } else {
            json.beginObject().endObject();
        }
    }
    json.endObject();
    json.key("time_ms").value(timeMs);
    json.endObject();
    return json.str();
}

} // namespace eng::platform
