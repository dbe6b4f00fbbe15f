/*
 * Works out peace rates, level prices and field sizes from the player's progress, items and
 * posting timers, with the figures taken from GameData. The playing rate sums the producing areas
 * and applies the bonus, and is cached until the store's integer and boolean revision or the
 * amplification state changes. Newly read data need not change either of them, so forgetRate() has
 * to follow it.
 */
#include "state/ProductionRules.h"

#include "state/GameData.h"
#include "state/GameModel.h"
#include "state/Inventory.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/StorageManager.h"

#include <algorithm>

namespace {

constexpr AreaNumber kLastFortArea = 12;

} // namespace

const ProductionRules& productionRules() { return GameModel::instance().productionRules(); }

double ProductionRules::getAreaSecCount(AreaNumber area) const
{
    return data_.getAreaDataSec(area, progress_.getAreaLevel(area));
}

double ProductionRules::getAreaLevelUpCountNextLv(AreaNumber area) const
{
    return data_.getAreaDataLvup(area, progress_.getAreaLevel(area) + 1);
}

double ProductionRules::productionBase() const
{
    // Opened areas produce; the current one counts even before it is cleared.
    const AreaNumber current = progress_.getNowAreaNumber();
    double base = 0.0;
    for (AreaNumber area = kFirstArea; area <= kLastFortArea; ++area) {
        // One test covers both cases, so a current area that is already cleared is added once, not
        // twice.
        if (area == current || progress_.isAreaClear(area)) base += getAreaSecCount(area);
    }
    return base;
}

// 10 percent per boost item in use, capped at 400, which 40 items reach.
int ProductionRules::itemBoostPercent() const { return std::min(items_.getItemUse(ItemKind::Boost) * 10, 400); }

double ProductionRules::getCalcSecCount() const
{
    // The amplification runs out by the clock, without a write to the store, so the revision alone
    // would keep an outdated rate alive.
    const bool amplified = posting_.isTwitterAmp();
    const uint64_t revision = StorageManager::getInstance()->getIntBoolRevision();
    if (rateCache_.valid && rateCache_.revision == revision && rateCache_.amplified == amplified) {
        return rateCache_.rate;
    }
    double rate = 0.0;
    if (progress_.getNowAreaNumber() == kHomeArea) {
        rate = getAreaSecCount(kHomeArea);
    } else {
        // A bonus of 150 percent multiplies the base by 2.5. The home area above earns its plain
        // rate without a bonus.
        rate = productionBase() * (getCalcSecCount2() / 100 + 1);
    }
    rateCache_ = {true, revision, amplified, rate};
    return rate;
}

double ProductionRules::getCalcSecCount2() const
{
    int percent = data_.motivationBonusPercent(progress_.getMotivationGauge());
    percent += itemBoostPercent();
    if (posting_.isTwitterAmp()) percent += data_.getTwAmp();
    return percent;
}

double ProductionRules::getCalcSecCountBack() const
{
    if (progress_.getNowAreaNumber() == kHomeArea) return getAreaSecCount(kHomeArea);
    const double boost = static_cast<double>(itemBoostPercent()) / 100 + 1;
    // Motivation and amplification do not count here. A base of 100 with a 50 percent item boost
    // gives 150 / 10 = 15.
    return productionBase() * boost / getBackGroundDiv();
}

int ProductionRules::getMotivationDownSec() const
{
    // The table holds hundredths of a second per point.
    return data_.motivationDownHundredths(progress_.getMotivationGauge()) * 10;
}

int ProductionRules::getAreaActivePeaceMax(AreaNumber area) const
{
    if (area == progress_.getNowAreaNumber()) {
        const int fixed = data_.getAreaFixedPeace(area);
        // 0 means the area has no fixed number, and its level decides below.
        if (fixed != 0) return fixed;
    }
    const int level = progress_.getAreaLevel(area);
    // Upper bounds are inclusive: level 10 gives 20, level 11 gives 50.
    if (level <= 10) return 20;
    if (level <= 20) return 50;
    if (level <= 30) return 100;
    if (level <= 50) return 150;
    if (level <= 60) return 200;
    if (level <= 70) return 250;
    return 300;
}

std::string ProductionRules::getAreaIncidence(AreaNumber area) const
{
    const int level = progress_.getAreaLevel(area);
    // These bands differ from those of getAreaActivePeaceMax(): level 25 still has two stars,
    // level 26 has three.
    if (level <= 10) return "★☆☆☆☆";
    if (level <= 25) return "★★☆☆☆";
    if (level <= 50) return "★★★☆☆";
    if (level <= 75) return "★★★★☆";
    return "★★★★★";
}
