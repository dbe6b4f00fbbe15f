/*
 * Plays the game on its own global state (progress, inventory, posting timers, game model) with
 * time taken from a virtual clock. newGame writes the starting values, after which the step
 * functions change that state in place. Those steps only read the clock, so the caller must
 * advance it between them, while settleAway moves the clock itself. The script functions search
 * message rows for action tags, and the rare functions draw from the game data's tables through
 * GameManager::getRand.
 */
#include "SimulatedGame.h"

#include "engine/io/Clock.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/Inventory.h"
#include "state/OfflineProgress.h"
#include "state/PlayStep.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"

#include <algorithm>
#include <cstdlib>

namespace sim {

namespace {

constexpr int kLastPlayableArea = 12;
constexpr int kRareCount = 24;
constexpr int kMotivationMax = 499;

std::string rowText(const std::string& script, int row)
{
    return gameData().getMessageCommand(script, row) + gameData().getMessageText(script, row);
}

} // namespace

void newGame(const eng::VirtualClock& clock)
{
    // One reading serves the vitality, motivation and peace times, so the three start level with
    // each other.
    const long long now = clock.nowMs();
    for (int area = 0; area <= 13; ++area) {
        progress().setAreaLevel(area, 1);
        progress().setAreaClearFlag(area, false);
    }
    for (ItemKind item : kItemKinds) {
        inventory().setItemCount(item, 0);
        inventory().setItemUse(item, 0);
    }
    progress().setGameMode(GameMode::FreePlay);
    progress().setNowAreaNumber(0);
    progress().setPeaceCount(gameData().getInitPeaceCount());
    progress().setVitalityGauge(gameData().getVitalityGaugeMax());
    progress().setMotivationGauge(0);
    progress().setVitalityTime(now);
    progress().setMotivationTime(now);
    progress().setPeaceTime(now);
    postingTimers().initTwitterTime();
    progress().setAreaFortHp(gameData().getAreaFortHpMax(1));
}

double scriptPeaceGift(const std::string& script)
{
    // The first row with the tag decides. atof stops at the first character that cannot belong to
    // a number, so "[ACT=PEACE,50]" gives 50.
    const std::string tag = "[ACT=PEACE,";
    for (int row = 0; row < gameData().getMessageCount(script); ++row) {
        const auto text = rowText(script, row);
        const auto at = text.find(tag);
        if (at != std::string::npos) return std::atof(text.c_str() + at + tag.size());
    }
    return 0.0;
}

bool scriptHas(const std::string& script, const std::string& tag)
{
    for (int row = 0; row < gameData().getMessageCount(script); ++row)
        if (rowText(script, row).find(tag) != std::string::npos) return true;
    return false;
}

void stepRules(const eng::VirtualClock& clock) { play::step(GameModel::instance(), clock.nowMs(), 0); }

void stepPlay(const eng::VirtualClock& clock)
{
    // The rules run first, so the cheer sees the vitality and motivation this step has left.
    stepRules(clock);
    cheerPrincess(clock);
}

void cheerPrincess(const eng::VirtualClock& clock)
{
    const long long now = clock.nowMs();
    if (progress().getVitalityGauge() > 0) { // the princess is tapped
        progress().setVitalityGauge(progress().getVitalityGauge() - 1);
        // The gain is capped: with 495 in the gauge and a gain of 10 it stops at 499.
        progress().setMotivationGauge(
            std::min(progress().getMotivationGauge() + gameData().getMotivationUp(), kMotivationMax));
        progress().setMotivationTime(now);
        progress().setVitalityTime(now);
    }
}

void checkRareComing()
{
    const int area = progress().getNowAreaNumber();
    if (area < 1 || area > kLastPlayableArea) return;
    const int level = progress().getAreaLevel(area);
    int slots = 0; // the field holds the area's first two characters
    for (int rare = 1; rare <= kRareCount && slots < 2; ++rare) {
        if (gameData().getRareStage(rare) != area) continue;
        // A character takes its slot even when the area's level is still too low for it, so a
        // third one is not considered in its place.
        ++slots;
        if (level < gameData().getRareStageLv(rare)) continue;
        // The listed percent applies in full at level 10 and by half at level 5. The first success
        // returns, so one call brings at most one character.
        if (GameManager::getRand(0, 100) <= gameData().getRareStagePercent(rare) * (level * 0.1)) {
            addPeace(gameData().getRareAdd(rare));
            return;
        }
    }
}

int drawCalledRare()
{
    // Running weights in single precision, as the item popup sums them; the characters
    // of the areas up to the current one take part.
    const int area = progress().getNowAreaNumber();
    // Entry 0 stays 0 as the base of the running sum, which spares the first character a special
    // case.
    int weights[kRareCount + 1] = {0};
    for (int rare = 1; rare <= kRareCount; ++rare)
        weights[rare] =
            static_cast<int>(static_cast<float>(weights[rare - 1]) + gameData().getRareItemPercent(rare) * 100.0f);
    int limit = 0;
    // Characters count in pairs per area: in area 3 numbers 1 to 6 pass, and limit ends as the
    // running weight of number 6.
    for (int rare = 1; rare <= kRareCount; ++rare)
        if ((rare - 1) / 2 < area) limit = weights[rare];
    const int draw = GameManager::getRand(0, limit);
    // The first running weight that reaches the draw wins: with weights 50 and 75, a draw of 60
    // picks number 2.
    for (int rare = 1; rare <= kRareCount; ++rare)
        if (weights[rare] >= draw) return rare;
    return kRareCount;
}

void settleAway(eng::VirtualClock& clock, int seconds)
{
    // The LL factor widens the product to 64 bits; in a 32-bit int it would overflow after about
    // 24 days away.
    const long long end = clock.nowMs() + seconds * 1000LL;
    clock.set(end);
    OfflineProgress::settleWithRaids(end, gameData().getEnemyBackGroundTime(2), gameData().getEnemyBackGroundTime(3));
}

} // namespace sim
