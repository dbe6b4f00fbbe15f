/*
 * Reads the data tables from the source tree on the first call of tables() and shares that one
 * constant copy with all later callers. The checks then pick values out of it with at().
 */
#include "ContentTables.h"

#include "engine/io/Plist.h"

#include <cstdio>

namespace content {

namespace {

eng::ValueMap readList(const char* name)
{
    return eng::plist::readFile(std::string(PEACE_TEST_SOURCE_DIR "/resources/lists/") + name);
}

} // namespace

const Tables& tables()
{
    // The lists fill the fields by position, so their order must stay that of the Tables members.
    static const Tables loaded{readList("db_txt_opening.plist"),     readList("db_txt_message.plist"),
                               readList("db_stage_parameter.plist"), readList("db_game_parameter.plist"),
                               readList("db_stage_data.plist"),      readList("db_gat.plist")};
    return loaded;
}

std::vector<std::string> startedScripts()
{
    std::vector<std::string> names = {"txt_opening",     "txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_03",
                                      "txt_tutorial_04", "txt_ending",      "txt_ending2",     "txt_rare"};
    for (int area = 1; area <= 12; ++area) {
        char name[16];
        std::snprintf(name, sizeof name, "txt_stage%02d", area);
        names.emplace_back(name);
    }
    return names;
}

const eng::Value& at(const eng::ValueMap& map, const std::string& key)
{
    auto found = map.find(key);
    // Returns a reference, not a copy, so the map has to outlive its use.
    return found == map.end() ? eng::Value::Null : found->second;
}

} // namespace content
