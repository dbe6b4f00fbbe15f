#include "PlayerPolicy.h"

#include "SimulatedGame.h"
#include "engine/io/Clock.h"
#include "state/BattleRules.h"
#include "state/GameData.h"
#include "state/GameModel.h"
#include "state/Inventory.h"
#include "state/LevelUp.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

using sim::addPeace;

namespace {

constexpr int kDay = 24 * 60 * 60;
// Seconds the tutorials take as a player reads them and does what they ask: the
// talk and the battle of the first, then the other three (the level-ups, the raid,
// the guard) before free play begins. Production runs on meanwhile.
constexpr int kTutorialReading = 60;
constexpr int kLaterTutorials = 140;
// A guard charge is bought before leaving when it costs at most this share of the
// peace in hand, one a visit.
constexpr double kGuardShare = 0.05;
constexpr int kMaxGuardCharges = 10;
// The player looks into the area menu at most this often (seconds), and then only
// when a level it can pay for is there.
constexpr int kMenuEvery = 40;
// Seconds from the attack to the next area's field: the countdown and the taps, the
// result, the clear popup and the next area's story. Production goes on meanwhile.
constexpr int kBattleToNextArea = 15;
// Areas 1 … 12 have a fort; the last area ends the run with its story.
constexpr int kLastFortArea = 12;
// The player's taps in a battle.
constexpr int kTaps = 10;

struct Session {
    eng::VirtualClock& clock;
    PlayerRun& run;
    int visit = 0;
    double areaOnline = 0;
    int sinceMenuLook = kMenuEvery; // the first look is at once
};

// Uses every item in stock: boosts at once, called rare characters caught at once.
void useItems()
{
    while (inventory().getItemCount(ItemKind::Boost) > 0) {
        inventory().setItemCount(ItemKind::Boost, inventory().getItemCount(ItemKind::Boost) - 1);
        inventory().setItemUse(ItemKind::Boost, inventory().getItemUse(ItemKind::Boost) + 1);
    }
    while (inventory().getItemCount(ItemKind::RareCall) > 0) {
        inventory().setItemCount(ItemKind::RareCall, inventory().getItemCount(ItemKind::RareCall) - 1);
        addPeace(gameData().getRareAdd(sim::drawCalledRare()));
    }
}

// Production of the open areas before any bonus.
double productionBase()
{
    double base = 0;
    for (int area = 1; area <= kLastFortArea; ++area)
        if (progress().isAreaClear(area) || area == progress().getNowAreaNumber())
            base += productionRules().getAreaSecCount(area);
    return base;
}

struct LevelOffer {
    int area = 0;
    double price = 0;
    double gain = 0; // production per second before bonuses
};

// The open area whose next level adds the most production per peace.
LevelOffer bestReturn()
{
    LevelOffer best;
    for (int area = 1; area <= kLastFortArea; ++area) {
        if (!(progress().isAreaClear(area) || area == progress().getNowAreaNumber()) ||
            progress().getAreaLevel(area) >= 100)
            continue;
        const double price = productionRules().getAreaLevelUpCountNextLv(area);
        const double gain = gameData().getAreaDataSec(area, progress().getAreaLevel(area) + 1) -
                            productionRules().getAreaSecCount(area);
        if (price > 0 && (best.area == 0 || gain / price > best.gain / best.price)) best = {area, price, gain};
    }
    return best;
}

// How the peace grows: at the online rate for the rest of the visit, then at the away
// rate, with the raids of the time away each taking a share of the stock, so that it
// levels off where a raid takes what the time between raids brings.
struct Growth {
    double online = 0;      // peace per second while playing
    double away = 0;        // peace per second while away, before raids
    double secondsLeft = 0; // of this visit
};

double raidInterval() { return gameData().getEnemyBackGroundTime(1) * 60.0; }

double raidShare()
{
    const double throws =
        static_cast<double>(gameData().getEnemyDisappearTime(1)) / (gameData().getEnemyAttackTime(1) + 1000);
    return 1.0 - std::pow(1.0 - 1.0 / gameData().getEnemyDamageRate(), throws);
}

// Seconds until `peace` reaches `fort`, or infinity when the raids keep it below.
double secondsToFort(double peace, double fort, const Growth& growth)
{
    const double needed = fort - peace;
    if (needed <= 0) return 0;
    if (needed <= growth.online * growth.secondsLeft) return needed / growth.online;
    const double atDeparture = peace + growth.online * growth.secondsLeft;
    const double perRaid = raidShare();
    const double ceiling = growth.away * raidInterval() / perRaid;
    if (growth.away <= 0 || fort >= ceiling) return std::numeric_limits<double>::infinity();
    // The stock closes the gap to its ceiling by the raid share once per raid interval.
    const double raids = std::log((ceiling - atDeparture) / (ceiling - fort)) / -std::log(1.0 - perRaid);
    return growth.secondsLeft + std::max(raids, 0.0) * raidInterval();
}

// Buys the best-return level if it is affordable and the fort falls sooner with it.
bool buyBestLevel(double secondsLeft)
{
    const LevelOffer offer = bestReturn();
    const double peace = progress().getPeaceCount();
    const double fort = progress().getAreaFortHp();
    if (offer.area == 0 || offer.price > peace || peace >= fort) return false;
    const double base = std::max(1e-9, productionBase());
    const Growth now{productionRules().getCalcSecCount(), productionRules().getCalcSecCountBack(), secondsLeft};
    const double more = (base + offer.gain) / base;
    const Growth bought{now.online * more, now.away * more, secondsLeft};
    // Out of reach, only levels bring the fort nearer.
    const double without = secondsToFort(peace, fort, now);
    if (!std::isinf(without) && secondsToFort(peace - offer.price, fort, bought) >= without) return false;
    return levels::buyNextLevel(GameModel::instance(), offer.area) == levels::Bought::Paid;
}

// Seconds in which the player only does what a tutorial asks: production goes on and
// the princess is cheered between its steps; nothing is bought or fought.
void playAlong(Session& s, int seconds)
{
    for (int second = 0; second < seconds; ++second) {
        s.clock.advance(1.0);
        sim::stepPlay(s.clock);
    }
}

// Ten taps strike for the whole population that went into battle.
void fightIfReady(Session& s)
{
    const int area = progress().getNowAreaNumber();
    if (area < 1 || area > kLastFortArea ||
        !battle::fortFalls(progress().getAreaFortHp(), progress().getPeaceCount(), kTaps))
        return;
    progress().setPeaceCount(0);
    progress().setAreaClearFlag(area, true);
    progress().setNowAreaNumber(area + 1);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(area + 1));
    s.run.clears.push_back({area, static_cast<double>(s.clock.nowMs()) / 1000.0, s.areaOnline, s.visit});
    s.areaOnline = 0;
    playAlong(s, kBattleToNextArea);
}

void buyGuardBeforeLeaving()
{
    const double price = inventory().getItemPrice(ItemKind::Guard, 1);
    if (inventory().getItemUse(ItemKind::Guard) >= kMaxGuardCharges || price > kGuardShare * progress().getPeaceCount())
        return;
    progress().setPeaceCount(progress().getPeaceCount() - price);
    inventory().setItemUse(ItemKind::Guard, inventory().getItemUse(ItemKind::Guard) + 1);
}

// Buys levels while they bring the fort nearer, when the menu is due and one is affordable.
void lookIntoAreaMenu(Session& s, int secondsLeft)
{
    if (++s.sinceMenuLook < kMenuEvery) return;
    const LevelOffer offer = bestReturn();
    if (offer.area == 0 || offer.price > progress().getPeaceCount()) return;
    s.sinceMenuLook = 0;
    while (buyBestLevel(secondsLeft)) {
    }
}

// Plays until the visit's end on the clock (a battle's seconds count towards it).
void playOnline(Session& s, int seconds)
{
    const int64_t end = s.clock.nowMs() + static_cast<int64_t>(seconds) * 1000;
    for (int second = 0; s.clock.nowMs() < end && s.run.clears.size() < kLastFortArea; ++second) {
        useItems();
        s.clock.advance(1.0);
        sim::stepPlay(s.clock);
        s.areaOnline += 1;
        if (second % 60 == 59) sim::checkRareComing();
        lookIntoAreaMenu(s, static_cast<int>(std::max<int64_t>(0, end - s.clock.nowMs()) / 1000));
        fightIfReady(s);
    }
}

void levelAreaOneToFive()
{
    while (progress().getAreaLevel(1) < 5 && levels::buyNextLevel(GameModel::instance(), 1) == levels::Bought::Paid) {
    }
}

// The four tutorial scripts in their order, with what the player does in each.
void playTutorial(Session& s)
{
    s.clock.advance(kTutorialReading);
    addPeace(kTutorialReading * productionRules().getCalcSecCount());
    progress().setPeaceTime(s.clock.nowMs());
    if (progress().getPeaceCount() >= progress().getAreaFortHp()) s.run.tutorialBattleSeconds = kTutorialReading;
    progress().setPeaceCount(0);
    progress().setAreaClearFlag(0, true);
    progress().setNowAreaNumber(1);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(1));
    for (const char* script : {"txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_03", "txt_tutorial_04"}) {
        const std::string name = script;
        addPeace(sim::scriptPeaceGift(name));
        for (ItemKind item : {ItemKind::Boost, ItemKind::RareCall})
            if (sim::scriptHas(name, "[ACT=ITEMADD," + std::to_string(toStored(item)) + "]"))
                inventory().setItemCount(item, inventory().getItemCount(item) + 1);
        if (sim::scriptHas(name, "[ACT=RAREPOP]")) addPeace(gameData().getRareAdd(1));
        if (name == "txt_tutorial_02") {
            levelAreaOneToFive();
            playAlong(s, kLaterTutorials);
        }
        if (name == "txt_tutorial_03") // the scripted raid throws one bomb
            progress().setPeaceCount(progress().getPeaceCount() -
                                     progress().getPeaceCount() / gameData().getEnemyDamageRate());
        if (name == "txt_tutorial_04") { // one guard charge, paid as far as the peace goes
            progress().setPeaceCount(progress().getPeaceCount() - inventory().getItemPrice(ItemKind::Guard, 1));
            inventory().setItemUse(ItemKind::Guard, inventory().getItemUse(ItemKind::Guard) + 1);
        }
    }
}

} // namespace

PlayerRun playDays(eng::VirtualClock& clock, int minutesPerDay, int maxDays)
{
    PlayerRun run;
    run.minutesPerDay = minutesPerDay;
    const long long start = clock.nowMs();
    sim::newGame(clock);
    Session session{clock, run};
    playTutorial(session);
    for (int day = 0; day < maxDays && run.clears.size() < kLastFortArea; ++day) {
        session.visit = day;
        const long long dayStart = start + static_cast<long long>(day) * kDay * 1000;
        const int played = static_cast<int>((clock.nowMs() - dayStart) / 1000);
        playOnline(session, std::max(0, minutesPerDay * 60 - played));
        buyGuardBeforeLeaving();
        if (run.clears.size() < kLastFortArea)
            sim::settleAway(clock, static_cast<int>((dayStart + kDay * 1000LL - clock.nowMs()) / 1000));
    }
    for (auto& clear : run.clears)
        clear.wallSeconds -= static_cast<double>(start) / 1000.0;
    return run;
}
