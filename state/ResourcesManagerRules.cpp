// The production, gauge, posting-timer and raid-timing rules, computed from the
// stored progress and the game parameters.

#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>
#include <climits>

using namespace savekeys;

namespace {

using Tables = GameDataTables;

// Upper end of the sum in productionBase. Area 0 lies outside that sum and has its own branch in
// the rate methods.
constexpr int kLastPlayableArea = 12;
constexpr int kMotivationBand = 100;

// Looks up the entry for a gauge value in steps of 100: 0 to 99 read entry 0, 250 reads entry 2. A
// value past the table gives 0, so with ten entries a gauge of exactly 1000 already yields
// nothing.
int band(const std::vector<int>& perBand, int motivation)
{
    const int index = motivation / kMotivationBand;
    if (index < 0 || index >= static_cast<int>(perBand.size())) return 0;
    return perBand[static_cast<size_t>(index)];
}

struct Bounds {
    int min = 0;
    int max = 0;
};

// "min-max" of a raid-timing parameter.
Bounds bounds(const std::string& text)
{
    // "5-10" gives 5 and 10. A text without the separator sets min and leaves max at 0, and since
    // the minus sign is the separator, a negative limit cannot be written.
    const auto pieces = GameManager::split(text, '-');
    Bounds result;
    if (!pieces.empty()) result.min = eng::Value(pieces[0]).asInt();
    if (pieces.size() > 1) result.max = eng::Value(pieces[1]).asInt();
    return result;
}

int pick(const Bounds& b, int mode)
{
    // Mode 0 draws at random, mode 1 takes the midpoint rounded towards min (5 and 10 give 7), and
    // other modes take the upper limit.
    switch (mode) {
    case 0: return GameManager::getRand(b.min, b.max);
    case 1: return b.min + (b.max - b.min) / 2;
    default: return b.max;
    }
}

} // namespace

// ---- Parameters ----

double ResourcesManager::getInitPeaceCount() const { return Tables::field(data_.game(), "init_peace").asDouble(); }
int ResourcesManager::getVitalityGaugeMax() const { return Tables::field(data_.game(), "time_gauge_max").asInt(); }
int ResourcesManager::getVitalitySec() const { return Tables::field(data_.game(), "time_gauge_recov").asInt(); }
int ResourcesManager::getMotivationUp() const { return Tables::field(data_.game(), "time_movi_up_amt").asInt(); }

// Despite the name the result is in milliseconds: a table entry of 300, which is 3 seconds, times
// 10 gives 3000. A gauge outside the table gives 0.
int ResourcesManager::getMotivationDownSec() const
{
    // The table holds hundredths of a second per point.
    return band(data_.motivationDown(), getMotivationGauge()) * 10;
}

double ResourcesManager::getEnemyDamageRate() const { return Tables::field(data_.game(), "time_enemy_dam").asDouble(); }
int ResourcesManager::getTwAmp() const { return Tables::field(data_.game(), "tw_amp").asInt(); }
int ResourcesManager::getTimeTwAmp() const { return Tables::field(data_.game(), "time_tw_amp").asInt(); }
std::string ResourcesManager::getReviewUrl() const { return gameText("review_send_url_and"); }
std::string ResourcesManager::getReviewActiveUrl() const { return gameText("url_review_active"); }

// ---- Production ----

double ResourcesManager::getAreaSecCount(int area) const { return getAreaDataSec(area, getAreaLevel(area)); }

// Reads the entry of the level after the current one; whether such a level exists is not tested
// here.
double ResourcesManager::getAreaLevelUpCountNextLv(int area) const
{
    return getAreaDataLvup(area, getAreaLevel(area) + 1);
}

double ResourcesManager::productionBase() const
{
    // Opened areas produce; the current one counts even before it is cleared.
    const int current = getNowAreaNumber();
    double base = 0.0;
    for (int area = 1; area <= kLastPlayableArea; ++area) {
        if (area == current || isAreaClear(area)) base += getAreaSecCount(area);
    }
    return base;
}

// Each boost item in use adds 10 percent, up to 400 percent, which 40 items reach.
int ResourcesManager::itemBoostPercent() const { return std::min(getItemUse(ItemKind::Boost) * 10, 400); }

double ResourcesManager::getCalcSecCount() const
{
    const bool amplified = isTwitterAmp();
    // The rate is recomputed when the store's revision moves or the amplifier flag flips. The flag
    // needs its own place in the test because it expires with the clock, without a write to the
    // store. A new input to the rate must be covered by one of the two.
    const uint64_t revision = store().getIntBoolRevision();
    if (rateCache_.valid && rateCache_.revision == revision && rateCache_.amplified == amplified) {
        return rateCache_.rate;
    }
    double rate = 0.0;
    if (getNowAreaNumber() == 0) {
        rate = getAreaSecCount(0);
    } else {
        // getCalcSecCount2 returns a double, so the division keeps its fraction: 80 percent gives
        // a factor of 1.8. Area 0 above gets its plain rate without any bonus.
        rate = productionBase() * (getCalcSecCount2() / 100 + 1);
    }
    rateCache_ = {true, revision, amplified, rate};
    return rate;
}

double ResourcesManager::getCalcSecCount2() const
{
    // The percentages are added, not multiplied: 50 from motivation, 30 from three boost items and
    // 20 from the amplifier make 100, which doubles production.
    int percent = band(data_.motivationBonus(), getMotivationGauge());
    percent += itemBoostPercent();
    if (isTwitterAmp()) percent += getTwAmp();
    return percent;
}

// The background rate leaves out motivation and the posting amplifier; boost items still count. In
// area 0 the divisor is not applied either.
double ResourcesManager::getCalcSecCountBack() const
{
    if (getNowAreaNumber() == 0) return getAreaSecCount(0);
    const double boost = static_cast<double>(itemBoostPercent()) / 100 + 1;
    return productionBase() * boost / getBackGroundDiv();
}

int ResourcesManager::getAreaActivePeaceMax(int area) const
{
    // A non-zero def_peace overrides the level steps, but just for the current area. The steps
    // include their upper level: level 10 gives 20 and level 11 gives 50.
    if (area == getNowAreaNumber()) {
        const int fixed = Tables::field(data_.area(area), "def_peace").asInt();
        if (fixed != 0) return fixed;
    }
    const int level = getAreaLevel(area);
    if (level <= 10) return 20;
    if (level <= 20) return 50;
    if (level <= 30) return 100;
    if (level <= 50) return 150;
    if (level <= 60) return 200;
    if (level <= 70) return 250;
    return 300;
}

std::string ResourcesManager::getAreaIncidence(int area) const
{
    const int level = getAreaLevel(area);
    if (level <= 10) return "★☆☆☆☆";
    if (level <= 25) return "★★☆☆☆";
    if (level <= 50) return "★★★☆☆";
    if (level <= 75) return "★★★★☆";
    return "★★★★★";
}

// ---- Social-posting timers ----

void ResourcesManager::initTwitterTime()
{
    // Both times are set to the present second, so the amplifier is off at once, while the bonus,
    // which needs a strictly earlier time, becomes available from the next second.
    const int now = GameManager::nowTimeSec();
    store().saveInt(kTwitterBonusTime, now);
    store().saveInt(kTwitterAmpEnd, now);
}

bool ResourcesManager::isTwitterBonus() const { return store().loadInt(kTwitterBonusTime) < GameManager::nowTimeSec(); }

// Turns negative once the time has passed. At exactly 0 isTwitterBonus still answers false.
int ResourcesManager::getTwitterRestTime() const
{
    // In 64 bits: a stored time at either end of the int range must not overflow.
    const long long rest = static_cast<long long>(store().loadInt(kTwitterBonusTime)) - GameManager::nowTimeSec();
    return static_cast<int>(std::clamp<long long>(rest, INT_MIN, INT_MAX));
}

void ResourcesManager::resetTwitterBonnus()
{
    // This parameter is in minutes and is converted; the one in resetTwitterAmp is added as
    // seconds.
    const int minutes = Tables::field(data_.game(), "time_nex_tw_bonus").asInt();
    store().saveInt(kTwitterBonusTime, GameManager::nowTimeSec() + minutes * 60);
}

bool ResourcesManager::isTwitterAmp() const { return GameManager::nowTimeSec() < store().loadInt(kTwitterAmpEnd); }

void ResourcesManager::resetTwitterAmp()
{
    store().saveInt(kTwitterAmpEnd, GameManager::nowTimeSec() + getTimeTwAmp());
}

// ---- Raid timings ----

long long ResourcesManager::getEnemyUpperTime(int mode) const
{
    // Seconds become milliseconds in 64 bits, so a large parameter does not overflow int in the
    // multiplication.
    return pick(bounds(gameText("time_enemy_app")), mode) * 1000LL;
}

long long ResourcesManager::getEnemyDisappearTime(int mode) const
{
    return pick(bounds(gameText("time_enemy_dis")), mode) * 1000LL;
}

long long ResourcesManager::getEnemyAttackTime(int mode) const
{
    return pick(bounds(gameText("time_enemy_attack")), mode) * 1000LL;
}

// Differs from the three timings above in two ways: the value is returned as the table gives it,
// without the factor 1000, and mode 2 yields the lower limit instead of the upper.
int ResourcesManager::getEnemyBackGroundTime(int mode) const
{
    const Bounds b = bounds(gameText("time_enemy_back_attack"));
    return mode == 2 ? b.min : pick(b, mode);
}
