#include "PlayerPolicy.h"

#include "app/GameManager.h"
#include "engine/io/Clock.h"
#include "state/ResoucesManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kDay = 24 * 60 * 60;
constexpr int kTutorialReading = 90; // seconds of talk before the tutorial battle

ResoucesManager& rm() { return *ResoucesManager::getInstance(); }

// The one-time PEACE gift of a script, read from its rows.
double scriptPeaceGift(const std::string& script)
{
    const std::string tag = "[ACT=PEACE,";
    for (int row = 0; row < rm().getMessageCount(script); ++row) {
        auto text = rm().getMessageCommand(script, row) + rm().getMessageText(script, row);
        auto at = text.find(tag);
        if (at != std::string::npos) return std::atof(text.c_str() + at + tag.size());
    }
    return 0.0;
}

bool scriptGivesItem(const std::string& script, int item)
{
    const std::string tag = "[ACT=ITEMADD," + std::to_string(item) + "]";
    for (int row = 0; row < rm().getMessageCount(script); ++row)
        if ((rm().getMessageCommand(script, row) + rm().getMessageText(script, row)).find(tag) != std::string::npos)
            return true;
    return false;
}

void addPeace(double amount) { rm().setPeaceCount(rm().getPeaceCount() + amount); }

// Uses every item in stock: boosts at once, rare calls caught at once.
void useItems()
{
    while (rm().getItemCount(2) > 0) {
        rm().setItemCount(2, rm().getItemCount(2) - 1);
        rm().setItemUse(2, rm().getItemUse(2) + 1);
    }
    while (rm().getItemCount(3) > 0) {
        rm().setItemCount(3, rm().getItemCount(3) - 1);
        int area = std::min(rm().getNowAreaNumber(), 12);
        int rare = GameManager::getRand(1, std::max(2 * area, 1));
        addPeace(rm().getRareAdd(rare));
    }
}

// Production of the open areas before any bonus.
double productionBase()
{
    double base = 0;
    for (int area = 1; area <= 12; ++area)
        if (rm().isAreaClear(area) || area == rm().getNowAreaNumber()) base += rm().getAreaSecCount(area);
    return base;
}

// The level-up with the best return among the open areas, if it shortens the way to
// the current fort. Returns false when nothing is worth buying.
bool buyBestLevel()
{
    const int current = rm().getNowAreaNumber();
    int best = 0;
    double bestReturn = 0.0, bestPrice = 0.0, bestGain = 0.0;
    for (int area = 1; area <= 12; ++area) {
        if (!(rm().isAreaClear(area) || area == current) || rm().getAreaLevel(area) >= 100) continue;
        double price = rm().getAreaLevelUpCountNextLv(area);
        double gain = rm().getAreaDataSec(area, rm().getAreaLevel(area) + 1) - rm().getAreaSecCount(area);
        if (price > 0 && gain / price > bestReturn) {
            best = area;
            bestReturn = gain / price;
            bestPrice = price;
            bestGain = gain;
        }
    }
    double peace = rm().getPeaceCount();
    double needed = rm().getAreaFortHpMax(current) - peace;
    double rate = rm().getCalcSecCount();
    if (best == 0 || bestPrice > peace || needed <= 0 || rate <= 0) return false;
    double bonus = rate / std::max(1e-9, productionBase());
    if ((needed + bestPrice) / (rate + bestGain * bonus) >= needed / rate) return false;
    rm().setPeaceCount(peace - bestPrice);
    rm().setAreaLevel(best, rm().getAreaLevel(best) + 1);
    return true;
}

struct Session {
    eng::VirtualClock& clock;
    PlayerRun& run;
    double areaOnline = 0;
};

// A fort falls to ten taps of the population: the whole peace goes into battle.
bool fightIfReady(Session& s)
{
    int area = rm().getNowAreaNumber();
    if (area < 1 || area > 12 || rm().getPeaceCount() < rm().getAreaFortHpMax(area)) return false;
    rm().setPeaceCount(0);
    rm().setAreaClearFlag(area, true);
    rm().setNowAreaNumber(area + 1);
    rm().setAreaFortHp(rm().getAreaFortHpMax(area + 1));
    s.run.clears.push_back({area, static_cast<double>(s.clock.nowMs()) / 1000.0, s.areaOnline});
    s.areaOnline = 0;
    return true;
}

// Gauges as the main scene steps them, for one second of play.
void stepGauges(eng::VirtualClock& clock)
{
    long long now = clock.nowMs();
    long long period = rm().getVitalitySec() * 1000LL;
    if (now - rm().getVitalityTime() > period) {
        long long elapsed = now - rm().getVitalityTime();
        rm().setVitalityGage(
            std::min(rm().getVitalityGage() + static_cast<int>(elapsed / period), rm().getVitalityGageMax()));
        rm().setVitalityTime(now - elapsed % period);
    }
    if (rm().getVitalityGage() > 0) { // the princess is tapped
        rm().setVitalityGage(rm().getVitalityGage() - 1);
        rm().setMotivationGage(std::min(rm().getMotivationGage() + rm().getMotivateionUp(), 499));
        rm().setMotivationTime(now);
        rm().setVitalityTime(now);
    }
    long long down = rm().getMotivationDownSec();
    long long since = now - rm().getMotivationTime();
    if (since > down) {
        rm().setMotivationGage(std::max(rm().getMotivationGage() - static_cast<int>(since / down), 0));
        rm().setMotivationTime(now - since % down);
    }
}

// A self-appearing rare character of the current area, checked once a minute.
void checkRare()
{
    int area = rm().getNowAreaNumber();
    if (area < 1 || area > 12) return;
    int level = rm().getAreaLevel(area);
    for (int rare = 2 * area - 1; rare <= 2 * area; ++rare) {
        if (level < rm().getRareStageLv(rare)) continue;
        if (GameManager::getRand(0, 100) <= rm().getRareStagePercent(rare) * (level * 0.1)) {
            addPeace(rm().getRareAdd(rare));
            return;
        }
    }
}

void playOnline(Session& s, int seconds)
{
    useItems();
    while (buyBestLevel()) {
    }
    for (int second = 0; second < seconds && s.run.clears.size() < 12; ++second) {
        s.clock.advance(1.0);
        stepGauges(s.clock);
        addPeace(rm().getCalcSecCount());
        s.areaOnline += 1;
        if (second % 60 == 59) checkRare();
        while (buyBestLevel()) {
        }
        fightIfReady(s);
    }
}

// The time away as the main scene settles it on return: offline production with the
// raids that would have come, none of them guarded.
void awayFor(Session& s, int seconds)
{
    long long now = s.clock.nowMs() + seconds * 1000LL;
    long long t = s.clock.nowMs();
    double peace = rm().getPeaceCount();
    double rate = rm().getCalcSecCountBack();
    int low = rm().getEnemyBackGroundTime(2), high = rm().getEnemyBackGroundTime(3);
    double divisor = rm().getEnemyDamageRate();
    while (t < now) {
        long long next = t + GameManager::getRand(low, high) * 60000LL;
        if (next >= now) {
            peace += (now - t) / 1000.0 * rate;
            break;
        }
        peace += (next - t) / 1000.0 * rate;
        t = next;
        if (rm().getItemUse(1) > 0) { // the prince's guard stops the raid
            rm().setItemUse(1, rm().getItemUse(1) - 1);
            continue;
        }
        long long throws = rm().getEnemyDisappearTime(0) / (rm().getEnemyAttackTime(0) + 1000);
        for (long long i = 0; i < throws; ++i)
            peace -= peace / divisor;
    }
    s.clock.set(now);
    rm().setPeaceCount(peace);
    // The gauges refill while away; motivation has run down.
    rm().setVitalityGage(rm().getVitalityGageMax());
    rm().setMotivationGage(0);
    rm().setVitalityTime(now);
    rm().setMotivationTime(now);
}

void newGame(eng::VirtualClock& clock)
{
    for (int area = 0; area <= 13; ++area) {
        rm().setAreaLevel(area, 1);
        rm().setAreaClearFlag(area, false);
    }
    for (int item = 1; item <= 3; ++item) {
        rm().setItemCount(item, 0);
        rm().setItemUse(item, 0);
    }
    rm().setGameMode(1);
    rm().setNowAreaNumber(0);
    rm().setPeaceCount(rm().getInitPeaceCount());
    rm().setVitalityGage(rm().getVitalityGageMax());
    rm().setMotivationGage(0);
    rm().setVitalityTime(clock.nowMs());
    rm().setMotivationTime(clock.nowMs());
    rm().initTwitterTime();
    rm().setAreaFortHp(rm().getAreaFortHpMax(1));
}

// The tutorial: the first fort falls to the starting peace, then the scripts' gifts.
void playTutorial(Session& s)
{
    s.clock.advance(kTutorialReading);
    addPeace(kTutorialReading * rm().getCalcSecCount());
    if (rm().getPeaceCount() >= rm().getAreaFortHp()) s.run.tutorialBattleSeconds = kTutorialReading;
    rm().setPeaceCount(0);
    rm().setAreaClearFlag(0, true);
    rm().setNowAreaNumber(1);
    rm().setAreaFortHp(rm().getAreaFortHpMax(1));
    for (const char* script : {"txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_03", "txt_tutorial_04"}) {
        addPeace(scriptPeaceGift(script));
        for (int item = 2; item <= 3; ++item)
            if (scriptGivesItem(script, item)) rm().setItemCount(item, rm().getItemCount(item) + 1);
    }
    // The last tutorial exchanges one guard charge, paid as far as the peace goes.
    rm().setPeaceCount(rm().getPeaceCount() - rm().getItemPrice(1, 1));
    rm().setItemUse(1, rm().getItemUse(1) + 1);
    // Area 1 reaches level 5 in the second tutorial.
    while (rm().getAreaLevel(1) < 5 && rm().getPeaceCount() >= rm().getAreaLevelUpCountNextLv(1)) {
        rm().setPeaceCount(rm().getPeaceCount() - rm().getAreaLevelUpCountNextLv(1));
        rm().setAreaLevel(1, rm().getAreaLevel(1) + 1);
    }
}

} // namespace

PlayerRun playDays(eng::VirtualClock& clock, int minutesPerDay, int maxDays)
{
    PlayerRun run;
    run.minutesPerDay = minutesPerDay;
    long long start = clock.nowMs();
    newGame(clock);
    Session session{clock, run};
    playTutorial(session);
    for (int day = 0; day < maxDays && run.clears.size() < 12; ++day) {
        long long dayStart = start + static_cast<long long>(day) * kDay * 1000;
        int played = static_cast<int>((clock.nowMs() - dayStart) / 1000);
        playOnline(session, std::max(0, minutesPerDay * 60 - played));
        awayFor(session, static_cast<int>((dayStart + kDay * 1000LL - clock.nowMs()) / 1000));
    }
    for (auto& clear : run.clears)
        clear.wallSeconds -= static_cast<double>(start) / 1000.0;
    return run;
}
