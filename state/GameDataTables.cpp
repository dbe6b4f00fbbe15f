/*
 * Reads the plists into value maps, then copies the per-level numbers and comma lists into plain
 * arrays and vectors. Record lookups walk the maps by key and return references into them, so a
 * later load can leave earlier references dangling. Until load has run, records come back empty
 * and the level lookups give 0.
 */
#include "state/GameDataTables.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "state/GameManager.h"

namespace {

eng::ValueMap readTable(const char* file)
{
    return eng::plist::readFile(eng::FileUtils::getInstance().fullPathForFilename(file));
}

// Calls can be nested because a missing key gives a null value that reads as an empty map. A miss
// at an outer level therefore ends in an empty record.
const eng::ValueMap& mapAt(const eng::ValueMap& map, const std::string& key)
{
    return GameDataTables::field(map, key).asValueMap();
}

// "3,2,1" becomes {3, 2, 1}. An empty text gives an empty list, so callers must check the size
// before indexing.
std::vector<int> commaList(const std::string& text)
{
    std::vector<int> numbers;
    for (const auto& piece : GameManager::split(text, ','))
        numbers.push_back(eng::Value(piece).asInt());
    return numbers;
}

std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

} // namespace

void GameDataTables::load()
{
    opening_ = readTable(kOpeningFile);
    messages_ = readTable(kMessageFile);
    stageParameter_ = readTable(kStageParameterFile);
    gameParameter_ = readTable(kGameParameterFile);
    stageData_ = readTable(kStageDataFile);
    gat_ = readTable(kGatFile);
    // Has to come last, as it reads the stage data and game parameters loaded above.
    unpack();
}

void GameDataTables::unpack()
{
    // Areas count from 0 ("area_0" to "area_13") but levels from 1, so level 1 sits in slot 0 and
    // level 100 in slot 99.
    for (int a = 0; a < kAreaCount; ++a) {
        const auto& record = mapAt(stageData_, numbered("area_", a));
        const auto& sec = field(record, "sec").asValueVector();
        const auto& lvup = field(record, "lvup").asValueVector();
        for (int level = 1; level <= kMaxLevel; ++level) {
            // A list shorter than 100 entries leaves 0 for the remaining levels.
            levels_[a].sec[level - 1] = entry(sec, level - 1).asDouble();
            levels_[a].lvup[level - 1] = entry(lvup, level - 1).asDouble();
        }
    }
    motivationBonus_ = commaList(field(game(), "motivation_para").asString());
    motivationDown_ = commaList(field(game(), "time_moti_down").asString());
}

const eng::Value& GameDataTables::field(const eng::ValueMap& map, const std::string& key)
{
    const auto found = map.find(key);
    if (found != map.end()) return found->second;
    // The log key holds only the entry's name, so the same key missing from several records is
    // reported once.
    eng::logOnce("data-key:" + key, "game data lacks the entry \"" + key + "\"");
    // Callers get a reference, so the fallback must be a lasting shared object, not a local value.
    return eng::Value::Null;
}

const eng::Value& GameDataTables::entry(const eng::ValueVector& vector, int index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index >= 0 && index < static_cast<int>(vector.size())) return vector[static_cast<size_t>(index)];
    eng::logOnce("data-index:" + std::to_string(index),
                 "game data lacks entry " + std::to_string(index) + " of a list");
    return eng::Value::Null;
}

const eng::ValueMap& GameDataTables::area(int area) const
{
    return mapAt(mapAt(stageParameter_, "scene"), numbered("area_", area));
}

const eng::ValueMap& GameDataTables::rare(int rare) const
{
    return mapAt(mapAt(stageParameter_, "rare_chara"), numbered("rare_", rare));
}

const eng::ValueMap& GameDataTables::messageChara(const std::string& id) const
{
    return mapAt(mapAt(stageParameter_, "message_chara"), id);
}

const eng::ValueMap& GameDataTables::game() const { return mapAt(gameParameter_, "game"); }

// Item 1 has its own table; item 3, for example, is read from "puchas_item" under "item3".
const eng::ValueMap& GameDataTables::item(int item) const
{
    if (item == 1) return mapAt(mapAt(gameParameter_, "nomal_item"), "item1");
    return mapAt(mapAt(gameParameter_, "puchas_item"), numbered("item", item));
}

const eng::ValueVector& GameDataTables::itemPrices() const
{
    return field(gameParameter_, "nomal_item_price").asValueVector();
}

double GameDataTables::areaSec(int area, int level) const
{
    // Checked here because the arrays have no null fallback. Unlike field and entry, a miss is not
    // logged.
    if (area < 0 || area >= kAreaCount || level < 1 || level > kMaxLevel) return 0.0;
    return levels_[area].sec[level - 1];
}

double GameDataTables::areaLvup(int area, int level) const
{
    if (area < 0 || area >= kAreaCount || level < 1 || level > kMaxLevel) return 0.0;
    return levels_[area].lvup[level - 1];
}
