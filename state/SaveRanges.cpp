/*
 * Decides whether the four maps of a save can be accepted and names the first entry that cannot.
 * firstOutOfRange makes sure the maps are there and of bounded size, then walks each with a test
 * for its kind, and ends with the two entries whose upper limit comes from the game data. Fixed
 * limits sit in two tables, looked up by whole key and then by prefix. The order counts: the walks
 * dereference pointers that the first step has proved non-null, and the last step relies on an
 * area number already checked. A key without a table entry passes if its value is of the right
 * kind.
 */
#include "state/SaveRanges.h"

#include "state/GameData.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "state/SaveCheck.h"
#include "state/SaveKeys.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

using namespace savekeys;

namespace saveranges {

namespace {

struct Range {
    double lowest;
    double highest;
    // Both ends belong to the range. NaN fails both comparisons and so is never held.
    [[nodiscard]] bool holds(double value) const { return value >= lowest && value <= highest; }
};

// A double represents every 32-bit integer exactly, so one Range type serves both tables without
// rounding at the limits.
constexpr double kAnyInt = static_cast<double>(INT_MAX);
constexpr Range kCount{0, kAnyInt};
constexpr Range kPeace{0, Progress::kPeaceCap};
// The epoch … the end of the year 9999, in ms, as the getters bring times in.
constexpr long long kLatestTimeMs = 253402300799999LL;
// The longest text the game keeps in its save, many times over.
constexpr size_t kLongestText = 4096;

// The ranges of the integer map's entries: fixed keys, then families by prefix.
const std::unordered_map<std::string_view, Range>& intRanges()
{
    // Built on the first call and kept. The string_view keys point at constants that live as long
    // as the program, so they cannot dangle.
    static const std::unordered_map<std::string_view, Range> ranges = {
        {kNowAreaNumber, {kHomeArea, kLastArea}},
        {kButtonMask, {INT_MIN, kAnyInt}},
        {kGameMode, {0, 14}},
        {kMotivationGauge, {0, 499}},
        {kEnemyStatus, {0, 2}},
        {kAttackTapCount, kCount},
        {kBirthday, kCount},
        {kEnemyIn, kCount},
        {kEnemyAttack, kCount},
        {kEnemyDown, kCount},
        {kEnemyProtect, kCount},
        {kAttackCount, kCount},
        {kSnsCount, kCount},
        {kHistoryCounter, {0, 5}},
        {kMessRareArea, {kHomeArea, kLastArea}},
        {kMessRareNumber, {0, 24}},
        {kNowPage, {0, 11}},
        {kTwitterBonusTime, {INT_MIN, kAnyInt}},
        {kTwitterAmpEnd, {INT_MIN, kAnyInt}},
        {kNextScene, {0, 1}},
        {kBackupArea, {kHomeArea, kLastArea}},
        {kBackupMode, {0, 14}},
        {kBackupAreaLevel, {0, 100}},
        // Families: "prefix_index".
        {kGameFlag, {0, 1}},
        {kAreaLevel, {1, 100}},
        {kSaveRare, {0, RareProgress::kMaxWaitingRares}},
        {kSaveNormalRare, {0, 1}},
        {kRareFind, {0, 9999}},
        {kItemCount, {0, Inventory::kMaxItems}},
        {kItemUse, {0, Inventory::kMaxItems}},
        {"SESE55QP_1", {0, 10}}, // the guard's charges
        {kHistoryTime, kCount},
        {kHistoryResult, {0, 2}},
        {kAdKey, kCount},
    };
    return ranges;
}

const std::unordered_map<std::string_view, Range>& doubleRanges()
{
    static const std::unordered_map<std::string_view, Range> ranges = {
        {kPeaceCount, kPeace},       {kPeaceTotal, kPeace},
        {kEnemyAttackCount, kPeace}, {kEnemyAttackCountTotal, kPeace},
        {kAttackInPeace, kPeace},    {kMagnification, {1, 1e9}},
        {kHistoryDamage, kPeace},    {kBackupFortHp, kPeace},
    };
    return ranges;
}

// The range of `key`: its own, else its family's ("S6ASER6S_3" → "S6ASER6S").
template <class Table> std::optional<Range> rangeOf(const Table& table, const std::string& key)
{
    // The whole key goes first so that one member can differ from its family: "SESE55QP_1" gets 0
    // to 10, while "SESE55QP_2" falls through to the range of "SESE55QP".
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // Only the part before the last underscore is looked up; what follows it plays no role.
    // "run_taps" leads to "run", which has no entry, so that key has no range.
    const size_t underscore = key.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    if (const auto found = table.find(std::string_view(key).substr(0, underscore)); found != table.end())
        return found->second;
    return std::nullopt;
}

const eng::ValueMap* mapNamed(const eng::ValueMap& maps, const char* name)
{
    const auto found = maps.find(name);
    // A missing map and an entry of another type both give nullptr, and the caller refuses them
    // alike.
    if (found == maps.end() || found->second.getType() != eng::Value::Type::MAP) return nullptr;
    return &found->second.asValueMap();
}

int intOf(const eng::ValueMap& ints, const char* key, int absent)
{
    const auto found = ints.find(key);
    // A value that cannot be read as an integer counts as absent too.
    return found == ints.end() ? absent : savecheck::asStoredInt(found->second).value_or(absent);
}

// The entries whose range follows from the game data and the save's own area.
bool dataRangesHold(const eng::ValueMap& ints, const eng::ValueMap& doubles, std::string& offending)
{
    // A missing entry is accepted; only one that is present is measured.
    if (const auto found = ints.find(kVitalityGauge); found != ints.end()) {
        // An unreadable value becomes -1, which lies below the range and so fails like any other
        // bad number.
        const double vitality = savecheck::asStoredInt(found->second).value_or(-1);
        // Raising a negative maximum to 0 keeps the range from having its ends reversed; 0 is then
        // the one value that passes.
        if (!Range{0, static_cast<double>(std::max(gameData().getVitalityGaugeMax(), 0))}.holds(vitality)) {
            offending = std::string("int/") + kVitalityGauge;
            return false;
        }
    }
    if (const auto found = doubles.find(kAreaFortHp); found != doubles.end()) {
        // The area comes from the save under test, since its fort is the one this number belongs
        // to.
        const double most = gameData().getAreaFortHpMax(intOf(ints, kNowAreaNumber, 0));
        // A little over, as sums of reals round.
        const double hp = savecheck::asStoredDouble(found->second).value_or(-1.0);
        // With a maximum of 1000 the limit is 1000.000001. Where the data gives no positive
        // maximum, the general cap applies instead.
        if (!Range{0, most > 0 ? most * (1 + 1e-9) : Progress::kPeaceCap}.holds(hp)) {
            offending = std::string("double/") + kAreaFortHp;
            return false;
        }
    }
    return true;
}

bool isTimeText(const std::string& text)
{
    long long ms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12a". A number too large for long long sets the error, and a negative one parses but fails
    // the comparison with 0.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && ms >= 0 && ms <= kLatestTimeMs;
}

bool intHolds(const std::string& key, const eng::Value& value)
{
    const std::optional<int32_t> number = savecheck::asStoredInt(value);
    if (!number) return false;
    const std::optional<Range> range = rangeOf(intRanges(), key);
    // An unknown key passes once it has read as an integer, so a key added without a table entry
    // does not make a save unacceptable.
    return !range || range->holds(static_cast<double>(*number));
}

bool doubleHolds(const std::string& key, const eng::Value& value)
{
    const std::optional<double> number = savecheck::asStoredDouble(value);
    // Tested apart from the range because a key without one would otherwise let infinity or NaN
    // through.
    if (!number || !std::isfinite(*number)) return false;
    const std::optional<Range> range = rangeOf(doubleRanges(), key);
    return !range || range->holds(*number);
}

template <class Holds>
bool everyEntryHolds(const eng::ValueMap& map, const char* name, Holds holds, std::string& offending)
{
    // Stops at the first failure, in the map's own iteration order, so only one of several bad
    // entries is reported.
    for (const auto& [key, value] : map) {
        if (!holds(key, value)) {
            offending = std::string(name) + "/" + key;
            return false;
        }
    }
    return true;
}

} // namespace

std::string firstOutOfRange(const eng::ValueMap& maps)
{
    const eng::ValueMap* ints = mapNamed(maps, "int");
    const eng::ValueMap* doubles = mapNamed(maps, "double");
    const eng::ValueMap* bools = mapNamed(maps, "bool");
    const eng::ValueMap* strings = mapNamed(maps, "string");
    // Here the result is a bare map name such as "int", as no single entry is to blame. A map of
    // 4096 entries passes and one of 4097 is refused before its entries are walked.
    for (const auto& [map, name] : {std::pair{ints, "int"}, {doubles, "double"}, {bools, "bool"}, {strings, "string"}})
        if (!map || map->size() > kMostEntries) return name;

    std::string offending;
    // Booleans have no range, so being readable as one is the whole test.
    const auto isBool = [](const std::string&, const eng::Value& value) {
        return savecheck::asStoredBool(value).has_value();
    };
    // The string map holds the millisecond times, as decimal text, and short texts
    // of the game's own (where a talk was left).
    const auto isTime = [](const std::string& key, const eng::Value& value) {
        const std::optional<std::string> text = savecheck::asStoredString(value);
        if (!text) return false;
        // `key` is a std::string, so this compares characters and not pointers. The five time keys
        // must hold a full decimal time; other texts are limited only in length, to 4096 bytes.
        for (const char* time : {kVitalityTime, kMotivationTime, kPeaceTime, kEnemyTime, kEnemyTime2})
            if (key == time) return isTimeText(*text);
        return text->size() <= kLongestText;
    };
    // The || chain stops at the first failing step, so `offending` keeps that step's entry.
    // dataRangesHold stays last because it looks up the fort's maximum by an area number that
    // intHolds has already confined.
    if (!everyEntryHolds(*ints, "int", intHolds, offending) ||
        !everyEntryHolds(*doubles, "double", doubleHolds, offending) ||
        !everyEntryHolds(*bools, "bool", isBool, offending) ||
        !everyEntryHolds(*strings, "string", isTime, offending) || !dataRangesHold(*ints, *doubles, offending))
        return offending;
    return {};
}

} // namespace saveranges
