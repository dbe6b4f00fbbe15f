/*
 * Answers questions about the game's fixed data by reading fields of the loaded tables, and sends
 * the analytics entries described there to the host. load() has to run first: it fills the tables
 * and parses the raid timings into bounds, from which the timing getters then pick. The other
 * lookups convert a table field at the moment of the call, and several add a folder, an extension
 * or a number to the bare name the table holds. The object keeps no progress of the player;
 * callers pass in the area, level, motivation or charge count.
 */
#include "state/GameData.h"

#include "engine/base/Log.h"
#include "services/NativeLink.h"
#include "state/GameManager.h"
#include "state/GameModel.h"

#include <cstdio>

namespace {

using Tables = GameDataTables;

constexpr int kMotivationBand = 100;

const eng::ValueVector& scriptRows(const eng::ValueMap& messages, const std::string& script)
{
    return Tables::field(messages, script).asValueVector();
}

// Goes from the script's name to its rows and then to one row, from which the talk getters take
// "text" or "command". The result refers into the messages table, so it must not be kept across a
// reload.
const eng::ValueMap& scriptRow(const eng::ValueMap& messages, const std::string& script, int row)
{
    return Tables::entry(scriptRows(messages, script), row).asValueMap();
}

int band(const std::vector<int>& perBand, int motivation)
{
    // Integer division picks the band: 0 to 99 is entry 0, and 250 is entry 2. Values from -99 to
    // -1 also truncate to entry 0, while -100 gives -1 and is refused below. A motivation beyond
    // the last band yields 0, not the last band's value.
    const int index = motivation / kMotivationBand;
    if (index < 0 || index >= static_cast<int>(perBand.size())) return 0;
    return perBand[static_cast<size_t>(index)];
}

using Bounds = GameData::Bounds;

// "min-max" of a raid-timing parameter.
Bounds bounds(const std::string& text)
{
    // "30-60" becomes min 30 and max 60. A piece that is absent leaves that bound at the initial
    // value Bounds gives it.
    const auto pieces = GameManager::split(text, '-');
    Bounds result;
    if (!pieces.empty()) result.min = eng::Value(pieces[0]).asInt();
    if (pieces.size() > 1) result.max = eng::Value(pieces[1]).asInt();
    return result;
}

int pick(const Bounds& b, int mode)
{
    // Mode 0 draws at random, mode 1 takes the middle, and any other mode takes the maximum. For
    // 10 to 21 the middle is 10 + 11 / 2 = 15, as the half is cut off.
    switch (mode) {
    case 0: return GameManager::getRand(b.min, b.max);
    case 1: return b.min + (b.max - b.min) / 2;
    default: return b.max;
    }
}

// Entry `number` (from 1) of a list of the analytics table, or nothing.
const eng::Value* numbered(const eng::ValueMap& gat, const char* list, int number)
{
    const auto& entries = Tables::field(gat, list).asValueVector();
    // Numbers count from 1 while the vector counts from 0, so with 3 entries 1 to 3 are accepted
    // and 3 reads index 2. Anything else is logged once per list and number, and the null result
    // tells the caller to send nothing.
    if (number < 1 || number > static_cast<int>(entries.size())) {
        eng::logOnce(std::string("gat:") + list + std::to_string(number),
                     std::string("analytics ") + list + " " + std::to_string(number) + " has no entry");
        return nullptr;
    }
    // Points into the table itself, so use it at once and don't keep it across a reload.
    return &entries[static_cast<size_t>(number - 1)];
}

} // namespace

// The reference is const: callers can read and send analytics, but only an owner with write access
// can run load().
const GameData& gameData() { return GameModel::instance().data(); }
const GameTexts& gameTexts() { return GameModel::instance().data().texts(); }

void GameData::load()
{
    tables_.load();
    // The four bounds are assigned by position, so their order here must match the fields of
    // raidTimings_: appear, disappear, attack, awayInterval. They are parsed just here, so a
    // changed parameter text has no effect on the timing getters until load() runs again.
    raidTimings_ = {bounds(texts_.parameter("time_enemy_app")), bounds(texts_.parameter("time_enemy_dis")),
                    bounds(texts_.parameter("time_enemy_attack")), bounds(texts_.parameter("time_enemy_back_attack"))};
}

// ---- Opening and talk scripts ----

int GameData::getOpeningCount() const
{
    return static_cast<int>(Tables::field(tables_.opening(), "opening_text").asValueVector().size());
}

std::string GameData::getOpeningText(int page) const
{
    return Tables::entry(Tables::field(tables_.opening(), "opening_text").asValueVector(), page).asString();
}

std::string GameData::getOpeningBgm() const { return Tables::field(tables_.opening(), "opening_bgm").asString(); }

int GameData::getMessageCount(const std::string& script) const
{
    return static_cast<int>(scriptRows(tables_.messages(), script).size());
}

std::string GameData::getMessageText(const std::string& script, int row) const
{
    return Tables::field(scriptRow(tables_.messages(), script, row), "text").asString();
}

std::string GameData::getMessageCommand(const std::string& script, int row) const
{
    return Tables::field(scriptRow(tables_.messages(), script, row), "command").asString();
}

// ---- Areas ----

double GameData::getAreaDataSec(AreaNumber area, int level) const { return tables_.areaSec(area, level); }
double GameData::getAreaDataLvup(AreaNumber area, int level) const { return tables_.areaLvup(area, level); }
std::string GameData::getAreaName(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "name").asString();
}

std::string GameData::getStoryName(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "story_name").asString();
}

int GameData::getAreaCostume(AreaNumber area) const { return Tables::field(tables_.area(area), "costume").asInt(); }

std::string GameData::getAreaFortBg(AreaNumber area, float percent) const
{
    // Above 50 percent is picture 1, above 0 up to and including 50 is picture 2, and 0 or less is
    // picture 3. At exactly 50 the fort therefore already shows "02".
    const int state = percent > 50 ? 1 : (percent > 0 ? 2 : 3);
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%02d", state);
    // The two digits are joined straight to the table's name, without an extension, unlike
    // getAreaBg, which adds ".png".
    return Tables::field(tables_.area(area), "fort").asString() + suffix;
}

std::string GameData::getAreaBalcony(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "balcony").asString();
}

std::string GameData::getAreaBg(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "bg").asString() + ".png";
}

std::string GameData::getAreaBgm(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "bgm").asString() + ".mp3";
}

double GameData::getAreaFortHpMax(AreaNumber area) const { return Tables::field(tables_.area(area), "hp").asDouble(); }

int GameData::getAreaFixedPeace(AreaNumber area) const
{
    return Tables::field(tables_.area(area), "def_peace").asInt();
}

// ---- Talk characters ----

std::string GameData::getMessageCharaName(const std::string& id) const
{
    // "OFF" is a reserved id with no name to show, so it is answered before the character table is
    // asked.
    if (id == "OFF") return {};
    return Tables::field(tables_.messageChara(id), "name").asString();
}

std::string GameData::getMessageCharAnime(const std::string& id, int face) const
{
    // Face 0 means no picture. Returning here keeps the result empty, where the line below would
    // at least add ".png"; face 2 reads the field "anim2".
    if (face == 0) return {};
    return Tables::field(tables_.messageChara(id), "anim" + std::to_string(face)).asString() + ".png";
}

std::string GameData::getMessageCharResource(const std::string& id) const
{
    return "Images/character/" + Tables::field(tables_.messageChara(id), "pack").asString() + ".plist";
}

float GameData::getMessageCharScale(const std::string& id) const
{
    const auto& scale = Tables::field(tables_.messageChara(id), "scale");
    // A missing or blank scale means normal size. The blank text is tested separately because it
    // is a string value and not null. A scale stored as 0 is not replaced and comes back as 0.
    if (scale.isNull() || (scale.getType() == eng::Value::Type::STRING && scale.asString().empty())) return 1.0f;
    return scale.asFloat();
}

// ---- Rare characters ----

std::string GameData::rareText(int rare, const char* key) const
{
    return Tables::field(tables_.rare(rare), key).asString();
}

// Shared by the three getRareMessageOpen getters, which differ only in the field they name.
int GameData::rareCatchesToOpen(int rare, const char* open) const
{
    return Tables::field(tables_.rare(rare), open).asInt();
}

std::string GameData::getRareName(int rare) const { return rareText(rare, "name"); }
int GameData::getRareStage(int rare) const { return Tables::field(tables_.rare(rare), "stage").asInt(); }
int GameData::getRareStageLv(int rare) const { return Tables::field(tables_.rare(rare), "lv").asInt(); }
int GameData::getRareDegree(int rare) const { return Tables::field(tables_.rare(rare), "rare").asInt(); }

std::string GameData::getRareDegreeStr(int rare) const
{
    static const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    const int degree = getRareDegree(rare);
    // The degree is used directly as the index, so 3 gives three filled stars. Degrees outside 0
    // to 5 show the row of empty stars, which keeps the read inside the array.
    return degree >= 0 && degree <= 5 ? stars[degree] : stars[0];
}

float GameData::getRareStagePercent(int rare) const { return Tables::field(tables_.rare(rare), "percent").asFloat(); }
float GameData::getRareItemPercent(int rare) const { return Tables::field(tables_.rare(rare), "item_pop").asFloat(); }
int GameData::getRareAdd(int rare) const { return Tables::field(tables_.rare(rare), "get").asInt(); }

std::string GameData::getRareAddStr(int rare) const
{
    return GameManager::insComma(static_cast<long long>(getRareAdd(rare))) + texts_.get(TextKey::PeopleUnit);
}

// A plain number, not yet an ItemKind: the reward for a shared catch converts it and checks that
// such an item exists before adding one.
int GameData::getRareItemNumber(int rare) const { return Tables::field(tables_.rare(rare), "item").asInt(); }
int GameData::getRareMessageOpen1(int rare) const { return rareCatchesToOpen(rare, "open1"); }
int GameData::getRareMessageOpen2(int rare) const { return rareCatchesToOpen(rare, "open2"); }
int GameData::getRareMessageOpen3(int rare) const { return rareCatchesToOpen(rare, "open3"); }

// ---- Items ----

std::string GameData::itemText(ItemKind item, const char* key) const
{
    // The item table is looked up by the stored number of the kind, so toStored must keep agreeing
    // with the numbers used in the data.
    return Tables::field(tables_.item(toStored(item)), key).asString();
}

std::string GameData::getItemName(ItemKind item) const { return itemText(item, "name"); }
std::string GameData::getItemText(ItemKind item) const { return itemText(item, "item_desc"); }
std::string GameData::getItemUseText(ItemKind item) const { return itemText(item, "result"); }
std::string GameData::getItemUse2Text(ItemKind item) const { return itemText(item, "result2"); }
std::string GameData::getItemFileName(ItemKind item) const { return itemText(item, "img") + ".png"; }

double GameData::guardPrice(int chargesHeld) const
{
    // The number of charges already held selects the price entry, so the price can change with
    // each charge. The count is passed on without a range check here.
    return Tables::entry(tables_.itemPrices(), chargesHeld).asDouble();
}

// ---- Parameters ----

double GameData::getInitPeaceCount() const { return Tables::field(tables_.game(), "init_peace").asDouble(); }
int GameData::getVitalityGaugeMax() const { return Tables::field(tables_.game(), "time_gauge_max").asInt(); }
int GameData::getVitalitySec() const { return Tables::field(tables_.game(), "time_gauge_recov").asInt(); }
int GameData::getMotivationUp() const { return Tables::field(tables_.game(), "time_movi_up_amt").asInt(); }
double GameData::getEnemyDamageRate() const { return Tables::field(tables_.game(), "time_enemy_dam").asDouble(); }
int GameData::getTwAmp() const { return Tables::field(tables_.game(), "tw_amp").asInt(); }
int GameData::getTimeTwAmp() const { return Tables::field(tables_.game(), "time_tw_amp").asInt(); }
int GameData::postingBonusPauseMinutes() const { return Tables::field(tables_.game(), "time_nex_tw_bonus").asInt(); }
std::string GameData::getReviewUrl() const { return texts_.parameter("review_send_url_and"); }
std::string GameData::getReviewActiveUrl() const { return texts_.parameter("url_review_active"); }
// This and the next getter share the banding by hundreds, so a motivation outside the table gives
// 0 percent and 0 hundredths.
int GameData::motivationBonusPercent(int motivation) const { return band(tables_.motivationBonus(), motivation); }
int GameData::motivationDownHundredths(int motivation) const { return band(tables_.motivationDown(), motivation); }

// ---- Raid timings ----

long long GameData::getEnemyUpperTime(int mode) const
{
    // The bounds are multiplied by 1000 as long long, so a large bound can't overflow int. With
    // bounds 30 to 60, mode 1 returns 45000. The next two getters work the same way.
    return pick(raidTimings_.appear, mode) * 1000LL;
}

long long GameData::getEnemyDisappearTime(int mode) const
{
    return pick(raidTimings_.disappear, mode) * 1000LL;
}

long long GameData::getEnemyAttackTime(int mode) const
{
    return pick(raidTimings_.attack, mode) * 1000LL;
}

int GameData::getEnemyBackGroundTime(int mode) const
{
    const Bounds& b = raidTimings_.awayInterval;
    // Mode 2 takes the minimum here, where the other three timings take the maximum. With bounds
    // 60 to 120, mode 1 gives 90 and mode 2 gives 60. The result is also not multiplied by 1000,
    // so don't mix it with the other timings unconverted.
    return mode == 2 ? b.min : pick(b, mode);
}

// ---- Analytics ----

void GameData::sendGatScnen(int screen) const
{
    // A screen number without an entry reports nothing; numbered has already logged it.
    if (const auto* name = numbered(tables_.gat(), "scene", screen)) NativeLink::sendAppView(name->asString());
}

void GameData::sendGatEvent(int event) const
{
    const auto* entry = numbered(tables_.gat(), "event", event);
    if (!entry) return;
    const auto& fields = entry->asValueMap();
    // Reads one field of the entry as text. It captures `fields` by reference, which is fine
    // because it is used only within this call. All four values go to the host as strings, even if
    // the table holds a number.
    const auto text = [&fields](const char* key) { return Tables::field(fields, key).asString(); };
    NativeLink::sendEvent(text("category"), text("action"), text("label"), text("value"));
}
