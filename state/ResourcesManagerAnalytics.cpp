// Screens and events reported by number; the analytics table names them.

#include "engine/base/Log.h"
#include "services/NativeLink.h"
#include "state/ResourcesManager.h"

namespace {

using Tables = GameDataTables;

// Entry `number` (from 1) of a list of the analytics table, or nothing.
const eng::Value* numbered(const eng::ValueMap& gat, const char* list, int number)
{
    const auto& entries = Tables::field(gat, list).asValueVector();
    if (number < 1 || number > static_cast<int>(entries.size())) {
        eng::logOnce(std::string("gat:") + list + std::to_string(number),
                     std::string("analytics ") + list + " " + std::to_string(number) + " has no entry");
        return nullptr;
    }
    return &entries[static_cast<size_t>(number - 1)];
}

} // namespace

void ResourcesManager::sendGatScnen(int screen) const
{
    if (const auto* name = numbered(data_.gat(), "scene", screen)) NativeLink::sendAppView(name->asString());
}

void ResourcesManager::sendGatEvent(int event) const
{
    const auto* entry = numbered(data_.gat(), "event", event);
    if (!entry) return;
    const auto& fields = entry->asValueMap();
    const auto text = [&fields](const char* key) { return Tables::field(fields, key).asString(); };
    NativeLink::sendEvent(text("category"), text("action"), text("label"), text("value"));
}
