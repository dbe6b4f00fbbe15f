// Getters of the read-only game data: opening, talk scripts, areas, talk
// characters, rare characters and items.

#include "state/GameManager.h"
#include "state/ResoucesManager.h"

#include <cstdio>

namespace {

using Tables = GameDataTables;

// Turns the static game tables held in data_ into single answers by chaining Tables::field and
// Tables::entry down to one value, converting it, and sometimes adding a file extension, a unit or
// a star string. Some answers also depend on the player's progress: rare-character profiles open
// by find count, the item price and item count texts read use or held counts, and the fort text
// reads the fort's current HP. The getters are const and can be called in any order once data_ is
// filled.
const eng::ValueVector& scriptRows(const eng::ValueMap& messages, const std::string& script)
{
    return Tables::field(messages, script).asValueVector();
}

// Returns a reference into the table, not a copy, so it is valid only while data_ keeps that
// table. The callers below copy the wanted field out as a string at once.
const eng::ValueMap& scriptRow(const eng::ValueMap& messages, const std::string& script, int row)
{
    return Tables::entry(scriptRows(messages, script), row).asValueMap();
}

} // namespace

// ---- Opening and talk scripts ----

int ResoucesManager::getOpeningCount() const
{
    return static_cast<int>(Tables::field(data_.opening(), "opening_text").asValueVector().size());
}

std::string ResoucesManager::getOpeningText(int page) const
{
    return Tables::entry(Tables::field(data_.opening(), "opening_text").asValueVector(), page).asString();
}

std::string ResoucesManager::getOpeningBgm() const { return Tables::field(data_.opening(), "opening_bgm").asString(); }

// Counts the same rows that getMessageText and getMessageCommand index, so one count serves as the
// limit for both.
int ResoucesManager::getMessageCount(const std::string& script) const
{
    return static_cast<int>(scriptRows(data_.messages(), script).size());
}

std::string ResoucesManager::getMessageText(const std::string& script, int row) const
{
    return Tables::field(scriptRow(data_.messages(), script, row), "text").asString();
}

// A row carries its command beside its text, so pass the same script and row to both getters to
// keep them in step.
std::string ResoucesManager::getMessageCommand(const std::string& script, int row) const
{
    return Tables::field(scriptRow(data_.messages(), script, row), "command").asString();
}

// ---- Areas ----

double ResoucesManager::getAreaDataSec(int area, int level) const { return data_.areaSec(area, level); }
double ResoucesManager::getAreaDataLvup(int area, int level) const { return data_.areaLvup(area, level); }
std::string ResoucesManager::getAreaName(int area) const { return Tables::field(data_.area(area), "name").asString(); }

std::string ResoucesManager::getStoryName(int area) const
{
    return Tables::field(data_.area(area), "story_name").asString();
}

int ResoucesManager::getAreaCostume(int area) const { return Tables::field(data_.area(area), "costume").asInt(); }

// Builds an image name from the area's "fort" field and a two-digit damage state. A percent of 80
// gives suffix 01, 50 already gives 02 because the test is strict, and 0 or less gives 03.
std::string ResoucesManager::getAreaFortBg(int area, float percent) const
{
    const int state = percent > 50 ? 1 : (percent > 0 ? 2 : 3);
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%02d", state);
    return Tables::field(data_.area(area), "fort").asString() + suffix;
}

std::string ResoucesManager::getAreaBalcony(int area) const
{
    return Tables::field(data_.area(area), "balcony").asString();
}

std::string ResoucesManager::getAreaBg(int area) const
{
    // The table holds the bare name, so the extension must not be in the data as well. The same
    // goes for getAreaBgm and its ".mp3".
    return Tables::field(data_.area(area), "bg").asString() + ".png";
}

std::string ResoucesManager::getAreaBgm(int area) const
{
    return Tables::field(data_.area(area), "bgm").asString() + ".mp3";
}

double ResoucesManager::getAreaFortHpMax(int area) const { return Tables::field(data_.area(area), "hp").asDouble(); }

// ---- Talk characters ----

std::string ResoucesManager::getMessageCharaName(const std::string& id) const
{
    // "OFF" returns an empty name before the character table is consulted, so it needs no entry
    // there.
    if (id == "OFF") return {};
    return Tables::field(data_.messageChara(id), "name").asString();
}

std::string ResoucesManager::getMessageCharAnime(const std::string& id, int face) const
{
    // Face 0 means no picture. Any other number becomes part of the field name, so face 2 reads
    // "anim2".
    if (face == 0) return {};
    return Tables::field(data_.messageChara(id), "anim" + std::to_string(face)).asString() + ".png";
}

std::string ResoucesManager::getMessageCharResouce(const std::string& id) const
{
    return "Images/character/" + Tables::field(data_.messageChara(id), "pack").asString() + ".plist";
}

float ResoucesManager::getMessageCharScale(const std::string& id) const
{
    const auto& scale = Tables::field(data_.messageChara(id), "scale");
    // A missing or blank cell counts as normal size. Without this test the scale would depend on
    // how the engine converts an empty value to a number.
    if (scale.isNull() || (scale.getType() == eng::Value::Type::STRING && scale.asString().empty())) return 1.0f;
    return scale.asFloat();
}

// ---- Rare characters ----

std::string ResoucesManager::rareText(int rare, const char* key) const
{
    return Tables::field(data_.rare(rare), key).asString();
}

std::string ResoucesManager::getRareyName(int rare) const { return rareText(rare, "name"); }
int ResoucesManager::getRareStage(int rare) const { return Tables::field(data_.rare(rare), "stage").asInt(); }
int ResoucesManager::getRareStageLv(int rare) const { return Tables::field(data_.rare(rare), "lv").asInt(); }
int ResoucesManager::getRareDegree(int rare) const { return Tables::field(data_.rare(rare), "rare").asInt(); }

std::string ResoucesManager::getRareDegreeStr(int rare) const
{
    static const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    const int degree = getRareDegree(rare);
    // The range test keeps the index inside the six strings: degree 3 gives three filled stars,
    // while -1 or 6 falls back to the row of empty ones.
    return degree >= 0 && degree <= 5 ? stars[degree] : stars[0];
}

float ResoucesManager::getRareStagePercent(int rare) const
{
    return Tables::field(data_.rare(rare), "percent").asFloat();
}

float ResoucesManager::getRareItemPercent(int rare) const
{
    return Tables::field(data_.rare(rare), "item_pop").asFloat();
}

int ResoucesManager::getRareAdd(int rare) const { return Tables::field(data_.rare(rare), "get").asInt(); }

std::string ResoucesManager::getRareAddStr(int rare) const
{
    // The unit is joined without a space, so any gap has to be part of the unit text itself.
    return GameManager::insComma(static_cast<long long>(getRareAdd(rare))) + getTextPeopleUnit();
}

std::string ResoucesManager::getRareFindStr(int rare) const
{
    return GameManager::insComma(std::to_string(getRareFind(rare))) + getTextNumberOfTimeUnit();
}

int ResoucesManager::getRareItemNumber(int rare) const { return Tables::field(data_.rare(rare), "item").asInt(); }
int ResoucesManager::getRareMessageOpen1(int rare) const { return Tables::field(data_.rare(rare), "open1").asInt(); }
int ResoucesManager::getRareMessageOpen2(int rare) const { return Tables::field(data_.rare(rare), "open2").asInt(); }
int ResoucesManager::getRareMessageOpen3(int rare) const { return Tables::field(data_.rare(rare), "open3").asInt(); }

std::string ResoucesManager::rareProfileHeading(int rare, const char* open, const char* heading) const
{
    if (getRareFind(rare) < Tables::field(data_.rare(rare), open).asInt()) return "????";
    return rareText(rare, heading);
}

// Uses the same threshold test as rareProfileHeading, so a heading and its body open together.
// While closed, it shows the required total, not the number of finds still to go.
std::string ResoucesManager::rareProfileBody(int rare, const char* open, const char* body) const
{
    const int needed = Tables::field(data_.rare(rare), open).asInt();
    if (getRareFind(rare) < needed) return std::to_string(needed) + gameText("txt_rp_notopne");
    return rareText(rare, body);
}

// Each profile section takes one threshold for both its heading and its body. Changing the "open"
// key in only one of the two would reveal them at different times.
std::string ResoucesManager::getRareNessage11(int rare) const { return rareProfileHeading(rare, "open1", "mes1_1"); }
std::string ResoucesManager::getRareNessage12(int rare) const { return rareProfileBody(rare, "open1", "mes1_2"); }
std::string ResoucesManager::getRareNessage21(int rare) const { return rareProfileHeading(rare, "open2", "mes2_1"); }
std::string ResoucesManager::getRareNessage22(int rare) const { return rareProfileBody(rare, "open2", "mes2_2"); }
std::string ResoucesManager::getRareNessage31(int rare) const { return rareProfileHeading(rare, "open3", "mes3_1"); }
std::string ResoucesManager::getRareNessage32(int rare) const { return rareProfileBody(rare, "open3", "mes3_2"); }

// ---- Items ----

std::string ResoucesManager::itemText(int item, const char* key) const
{
    return Tables::field(data_.item(item), key).asString();
}

std::string ResoucesManager::getItemName(int item) const { return itemText(item, "name"); }
std::string ResoucesManager::getItemText(int item) const { return itemText(item, "item_desc"); }
std::string ResoucesManager::getItemUseText(int item) const { return itemText(item, "result"); }
std::string ResoucesManager::getItemUse2Text(int item) const { return itemText(item, "result2"); }
std::string ResoucesManager::getItemFileName(int item) const { return itemText(item, "img") + ".png"; }

// Neither argument affects the result. The row is chosen by how often item 1 has been used, so the
// price follows the itemPrices list as that count grows.
double ResoucesManager::getItemPrice(int /*item*/, int /*unused*/) const
{
    return Tables::entry(data_.itemPrices(), getItemUse(1)).asDouble();
}

// Item 1 reports how many times it was used, while items 2 and 3 report how many are held. Other
// numbers give an empty string.
std::string ResoucesManager::getItemCountStr(int item) const
{
    std::string unit;
    int count = 0;
    switch (item) {
    case 1: unit = getTextNumberUnit1(), count = getItemUse(1); break;
    case 2: unit = getTextNumberUnit2(), count = getItemCount(2); break;
    case 3: unit = getTextNumberUnit3(), count = getItemCount(3); break;
    default: return {};
    }
    // Tested after the switch, so the zero still carries the right unit and an unknown item still
    // returns an empty string.
    if (GameManager::isUserEvent()) return "x 0" + unit;
    return "x " + GameManager::insComma(static_cast<long long>(count)) + unit;
}

// Applies the same limits as getAreaFortBg, so text and picture agree on the fort's state, but the
// numbering runs the other way: state 01 there goes with m3 here.
std::string ResoucesManager::getTextPopBattleResultFort() const
{
    // Dividing 100.0 first keeps the whole calculation in floating point. With a maximum of 200
    // and 100 left the result is 50, which is not above 50 and so selects the middle text.
    const double percent = 100.0 / getAreaFortHpMax(getNowAreaNumber()) * getAreaFortHp();
    if (percent > 50) return gameText("txt_pa_fort_m3");
    if (percent > 0) return gameText("txt_pa_fort_m2");
    return gameText("txt_pa_fort_m1");
}
