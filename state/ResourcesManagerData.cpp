// Getters of the read-only game data: opening, talk scripts, areas, talk
// characters, rare characters and items.

#include "state/GameManager.h"
#include "state/ResourcesManager.h"

#include <cstdio>

namespace {

using Tables = GameDataTables;

// Both helpers return references, so reading one row does not copy the whole script. A result
// lasts no longer than the table behind it; the getters below copy out a string or a size and
// never hand the reference on.
const eng::ValueVector& scriptRows(const eng::ValueMap& messages, const std::string& script)
{
    return Tables::field(messages, script).asValueVector();
}

// Goes through scriptRows, so the rows reachable here belong to the same list that getMessageCount
// measures.
const eng::ValueMap& scriptRow(const eng::ValueMap& messages, const std::string& script, int row)
{
    return Tables::entry(scriptRows(messages, script), row).asValueMap();
}

} // namespace

// ---- Opening and talk scripts ----

int ResourcesManager::getOpeningCount() const
{
    return static_cast<int>(Tables::field(data_.opening(), "opening_text").asValueVector().size());
}

// Reads the list whose size getOpeningCount returns, so a caller can take its page limit from
// there.
std::string ResourcesManager::getOpeningText(int page) const
{
    return Tables::entry(Tables::field(data_.opening(), "opening_text").asValueVector(), page).asString();
}

std::string ResourcesManager::getOpeningBgm() const { return Tables::field(data_.opening(), "opening_bgm").asString(); }

int ResourcesManager::getMessageCount(const std::string& script) const
{
    return static_cast<int>(scriptRows(data_.messages(), script).size());
}

std::string ResourcesManager::getMessageText(const std::string& script, int row) const
{
    return Tables::field(scriptRow(data_.messages(), script, row), "text").asString();
}

std::string ResourcesManager::getMessageCommand(const std::string& script, int row) const
{
    return Tables::field(scriptRow(data_.messages(), script, row), "command").asString();
}

// ---- Areas ----

double ResourcesManager::getAreaDataSec(int area, int level) const { return data_.areaSec(area, level); }
// Unlike the fields below, the per-level figures are not looked up by key here; data_ resolves
// area and level itself.
double ResourcesManager::getAreaDataLvup(int area, int level) const { return data_.areaLvup(area, level); }
std::string ResourcesManager::getAreaName(int area) const { return Tables::field(data_.area(area), "name").asString(); }

std::string ResourcesManager::getStoryName(int area) const
{
    return Tables::field(data_.area(area), "story_name").asString();
}

int ResourcesManager::getAreaCostume(int area) const { return Tables::field(data_.area(area), "costume").asInt(); }

std::string ResourcesManager::getAreaFortBg(int area, float percent) const
{
    // Both bounds are strict: 50.5 gives 1, exactly 50 gives 2, and 0 or less gives 3.
    // getTextPopBattleResultFort splits at the same two values, so change both together or picture
    // and text will disagree.
    const int state = percent > 50 ? 1 : (percent > 0 ? 2 : 3);
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%02d", state);
    // The table holds just the stem and the state is appended as two digits, so a stem "x" at 30
    // percent becomes "x02". No file extension is added, unlike getAreaBg.
    return Tables::field(data_.area(area), "fort").asString() + suffix;
}

std::string ResourcesManager::getAreaBalcony(int area) const
{
    return Tables::field(data_.area(area), "balcony").asString();
}

std::string ResourcesManager::getAreaBg(int area) const
{
    // The extension is added here, so the table entry must be written without it; getAreaBalcony
    // returns its entry unchanged.
    return Tables::field(data_.area(area), "bg").asString() + ".png";
}

std::string ResourcesManager::getAreaBgm(int area) const
{
    return Tables::field(data_.area(area), "bgm").asString() + ".mp3";
}

double ResourcesManager::getAreaFortHpMax(int area) const { return Tables::field(data_.area(area), "hp").asDouble(); }

// ---- Talk characters ----

std::string ResourcesManager::getMessageCharaName(const std::string& id) const
{
    // "OFF" is a reserved id meaning no speaker name, answered before any lookup so that it needs
    // no row in the character table.
    if (id == "OFF") return {};
    return Tables::field(data_.messageChara(id), "name").asString();
}

// Face numbers select a column by name: face 2 reads "anim2" and appends ".png". Face 0 stands for
// no picture and returns an empty string, so callers must check for empty before loading.
std::string ResourcesManager::getMessageCharAnime(const std::string& id, int face) const
{
    if (face == 0) return {};
    return Tables::field(data_.messageChara(id), "anim" + std::to_string(face)).asString() + ".png";
}

std::string ResourcesManager::getMessageCharResouce(const std::string& id) const
{
    // The table stores the bare pack name; folder and extension come from here, so "x" becomes
    // "Images/character/x.plist".
    return "Images/character/" + Tables::field(data_.messageChara(id), "pack").asString() + ".plist";
}

float ResourcesManager::getMessageCharScale(const std::string& id) const
{
    const auto& scale = Tables::field(data_.messageChara(id), "scale");
    // A missing scale and a blank text cell both mean normal size. The type is tested before the
    // text is read, and any other value, including an explicit 0, goes through unchanged.
    if (scale.isNull() || (scale.getType() == eng::Value::Type::STRING && scale.asString().empty())) return 1.0f;
    return scale.asFloat();
}

// ---- Rare characters ----

std::string ResourcesManager::rareText(int rare, const char* key) const
{
    // Takes the field as a string whatever it holds; numeric fields are read directly with asInt
    // or asFloat instead.
    return Tables::field(data_.rare(rare), key).asString();
}

std::string ResourcesManager::getRareyName(int rare) const { return rareText(rare, "name"); }
int ResourcesManager::getRareStage(int rare) const { return Tables::field(data_.rare(rare), "stage").asInt(); }
int ResourcesManager::getRareStageLv(int rare) const { return Tables::field(data_.rare(rare), "lv").asInt(); }
// The "rare" column is the star rating, not the character's number passed in as the argument.
int ResourcesManager::getRareDegree(int rare) const { return Tables::field(data_.rare(rare), "rare").asInt(); }

std::string ResourcesManager::getRareDegreeStr(int rare) const
{
    static const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    const int degree = getRareDegree(rare);
    // The rating is the index, so 3 shows three filled stars. The range check keeps a bad table
    // value from reading past the six entries; it shows as zero stars.
    return degree >= 0 && degree <= 5 ? stars[degree] : stars[0];
}

float ResourcesManager::getRareStagePercent(int rare) const
{
    return Tables::field(data_.rare(rare), "percent").asFloat();
}

float ResourcesManager::getRareItemPercent(int rare) const
{
    return Tables::field(data_.rare(rare), "item_pop").asFloat();
}

int ResourcesManager::getRareAdd(int rare) const { return Tables::field(data_.rare(rare), "get").asInt(); }

std::string ResourcesManager::getRareAddStr(int rare) const
{
    // The cast picks the integer form of insComma explicitly, since it is also called with a
    // string, as in getRareFindStr.
    return GameManager::insComma(static_cast<long long>(getRareAdd(rare))) + getTextPeopleUnit();
}

std::string ResourcesManager::getRareFindStr(int rare) const
{
    return GameManager::insComma(std::to_string(getRareFind(rare))) + getTextNumberOfTimeUnit();
}

int ResourcesManager::getRareItemNumber(int rare) const { return Tables::field(data_.rare(rare), "item").asInt(); }
// These three thresholds are the same fields the profile texts below compare with the find count,
// so a renamed column must change in both places.
int ResourcesManager::getRareMessageOpen1(int rare) const { return Tables::field(data_.rare(rare), "open1").asInt(); }
int ResourcesManager::getRareMessageOpen2(int rare) const { return Tables::field(data_.rare(rare), "open2").asInt(); }
int ResourcesManager::getRareMessageOpen3(int rare) const { return Tables::field(data_.rare(rare), "open3").asInt(); }

std::string ResourcesManager::rareProfileHeading(int rare, const char* open, const char* heading) const
{
    // Reaching the threshold is enough: with a threshold of 3, two finds still hide the heading
    // and the third shows it.
    if (getRareFind(rare) < Tables::field(data_.rare(rare), open).asInt()) return "????";
    return rareText(rare, heading);
}

std::string ResourcesManager::rareProfileBody(int rare, const char* open, const char* body) const
{
    const int needed = Tables::field(data_.rare(rare), open).asInt();
    // The needed total, not the number still missing, is put in front of the locked text, so that
    // text must read on from a number. With a threshold of 3 and one find it begins with "3".
    if (getRareFind(rare) < needed) return std::to_string(needed) + gameText("txt_rp_notopne");
    return rareText(rare, body);
}

// Heading and body of each pair name the same threshold field, which makes them unlock at the same
// find.
std::string ResourcesManager::getRareMessage11(int rare) const { return rareProfileHeading(rare, "open1", "mes1_1"); }
std::string ResourcesManager::getRareMessage12(int rare) const { return rareProfileBody(rare, "open1", "mes1_2"); }
std::string ResourcesManager::getRareMessage21(int rare) const { return rareProfileHeading(rare, "open2", "mes2_1"); }
std::string ResourcesManager::getRareMessage22(int rare) const { return rareProfileBody(rare, "open2", "mes2_2"); }
std::string ResourcesManager::getRareMessage31(int rare) const { return rareProfileHeading(rare, "open3", "mes3_1"); }
std::string ResourcesManager::getRareMessage32(int rare) const { return rareProfileBody(rare, "open3", "mes3_2"); }

// ---- Items ----

std::string ResourcesManager::itemText(ItemKind item, const char* key) const
{
    // toStored turns the enum into the number the item table is looked up by.
    return Tables::field(data_.item(toStored(item)), key).asString();
}

std::string ResourcesManager::getItemName(ItemKind item) const { return itemText(item, "name"); }
std::string ResourcesManager::getItemText(ItemKind item) const { return itemText(item, "item_desc"); }
std::string ResourcesManager::getItemUseText(ItemKind item) const { return itemText(item, "result"); }
std::string ResourcesManager::getItemUse2Text(ItemKind item) const { return itemText(item, "result2"); }
std::string ResourcesManager::getItemFileName(ItemKind item) const { return itemText(item, "img") + ".png"; }

double ResourcesManager::getItemPrice(ItemKind /*item*/, int /*unused*/) const
{
    // The row is the guard's current use value, so the price follows the charges already held,
    // whichever item is passed. When getItemUse reports 0 during a replayed scene, row 0 is used.
    return Tables::entry(data_.itemPrices(), getItemUse(ItemKind::Guard)).asDouble();
}

std::string ResourcesManager::getItemCountStr(ItemKind item) const
{
    std::string unit;
    int count = 0;
    switch (item) {
    // The guard shows its use value, while the other two items show how many are owned.
    case ItemKind::Guard: unit = getTextNumberUnit1(), count = getItemUse(ItemKind::Guard); break;
    case ItemKind::Boost: unit = getTextNumberUnit2(), count = getItemCount(ItemKind::Boost); break;
    case ItemKind::RareCall: unit = getTextNumberUnit3(), count = getItemCount(ItemKind::RareCall); break;
    default: return {};
    }
    // Checked after the switch because the unit is needed here too, and an unknown item still
    // gives an empty string rather than "x 0".
    if (GameManager::isUserEvent()) return "x 0" + unit;
    return "x " + GameManager::insComma(static_cast<long long>(count)) + unit;
}

std::string ResourcesManager::getTextPopBattleResultFort() const
{
    // Maximum and current strength must both belong to the current area. With a maximum of 200 and
    // 90 left this is 0.5 * 90 = 45, which selects the middle text. The text keys count down with
    // damage, m3 being the strongest state, whereas the picture suffixes count up from 01.
    const double percent = 100.0 / getAreaFortHpMax(getNowAreaNumber()) * getAreaFortHp();
    if (percent > 50) return gameText("txt_pa_fort_m3");
    if (percent > 0) return gameText("txt_pa_fort_m2");
    return gameText("txt_pa_fort_m1");
}
