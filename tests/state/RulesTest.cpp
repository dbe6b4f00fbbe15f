/*
 * Checks the production rate, the area rules, the posting timers and the raid timings against the
 * fixture's tables and a clock the tests move by hand. The Rules fixture gives the areas different
 * levels and starts with no amplification running; a test then changes the state it is about and
 * reads the getters straight away. The rate is the summed production of the areas that count,
 * raised by a percentage from motivation, item boosts and amplification. The rate while away keeps
 * just the boosts and is a tenth.
 */
#include "state/GameData.h"
#include "state/Inventory.h"
#include "state/PostingTimers.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "support/GameDataFixture.h"

#include <set>

namespace {

using fixture::GameDataTest;
using fixture::secOf;

class Rules : public GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // Area a gets level a + 1, so area 1 stands at level 2 and area 13 at 14. sec() relies on
        // the same rule and has to change with it.
        for (int area = 0; area <= 13; ++area)
            progress().setAreaLevel(area, area + 1);
        progress().setGameMode(GameMode::FreePlay);
        postingTimers().initTwitterTime();
    }
    // Production of area a at the level SetUp gives it.
    static double sec(int area) { return secOf(area, area + 1); }
    // Sets cleared flags without taking others away, so a test that runs through several cases has
    // to reset them itself.
    void clear(std::initializer_list<int> areas)
    {
        for (int area : areas)
            progress().setAreaClearFlag(area, true);
    }
};

TEST_F(Rules, TheTutorialAreaProducesItsOwnRateWithoutAnyBonus)
{
    // Motivation, boosts, amplification and two cleared areas are all set, and area 0 still gives
    // its plain production. Its away rate is not cut to a tenth either.
    progress().setNowAreaNumber(0);
    progress().setMotivationGauge(499);
    inventory().setItemUse(ItemKind::Boost, 10);
    postingTimers().resetTwitterAmp();
    clear({1, 2});
    EXPECT_EQ(productionRules().getCalcSecCount(), sec(0));
    EXPECT_EQ(productionRules().getCalcSecCountBack(), sec(0));
}

TEST_F(Rules, ClearedAreasAndTheCurrentOneEachCountOnce)
{
    struct Case {
        int current;
        std::initializer_list<int> cleared;
        double base;
    };
    // An area that is both current and cleared counts once, as the second case shows for area 5.
    // In the last case area 13 is current and cleared, and the sum still ends at area 12.
    const Case cases[] = {
        {5, {1, 2}, sec(1) + sec(2) + sec(5)},
        {5, {1, 2, 5}, sec(1) + sec(2) + sec(5)},
        {1, {}, sec(1)},
        {13,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         sec(1) + sec(2) + sec(3) + sec(4) + sec(5) + sec(6) + sec(7) + sec(8) + sec(9) + sec(10) + sec(11) + sec(12)},
    };
    for (const auto& c : cases) {
        // The flags of the case before would otherwise stay and add their areas to this sum.
        for (int area = 0; area <= 13; ++area)
            progress().setAreaClearFlag(area, false);
        clear(c.cleared);
        progress().setNowAreaNumber(c.current);
        EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), c.base) << "current " << c.current;
        EXPECT_DOUBLE_EQ(productionRules().getCalcSecCountBack(), c.base / 10) << "current " << c.current;
    }
}

TEST_F(Rules, BonusPercentAddsMotivationBandItemBoostsAndAmplification)
{
    progress().setNowAreaNumber(2);
    struct Case {
        int motivation;
        int boosts;
        bool amplified;
        double percent;
    };
    // Motivation gives 10 at 100, 20 at 250 and 50 at 499; a boost gives 10 up to a limit of 400,
    // so 45 boosts give no more than 40; amplification gives 50. The parts are added, not
    // multiplied: the last case is 50 + 400 + 50 = 500, which makes the rate six times the base.
    const Case cases[] = {
        {0, 0, false, 0},  {99, 0, false, 0},   {100, 0, false, 10}, {250, 0, false, 20}, {499, 0, false, 50},
        {0, 3, false, 30}, {0, 40, false, 400}, {0, 45, false, 400}, {0, 0, true, 50},    {499, 45, true, 500},
    };
    for (const auto& c : cases) {
        progress().setMotivationGauge(c.motivation);
        inventory().setItemUse(ItemKind::Boost, c.boosts);
        if (c.amplified) {
            postingTimers().resetTwitterAmp();
        } else {
            postingTimers().initTwitterTime();
        }
        EXPECT_EQ(productionRules().getCalcSecCount2(), c.percent)
            << c.motivation << " " << c.boosts << " " << c.amplified;
        EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), sec(2) * (c.percent / 100 + 1));
    }
}

TEST_F(Rules, TheAwayRateKeepsOnlyTheItemBoost)
{
    progress().setNowAreaNumber(3);
    progress().setMotivationGauge(499);
    inventory().setItemUse(ItemKind::Boost, 45);
    postingTimers().resetTwitterAmp();
    // The 400 percent of the boosts makes the factor 5, and a tenth of that is left while away;
    // motivation and amplification are set but play no part.
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCountBack(), sec(3) * 5 / 10);
    progress().setGameMode(GameMode::Replay);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCountBack(), sec(3) / 10) << "no item effect in a replayed story";
    EXPECT_EQ(productionRules().getCalcSecCount2(), 50 + 50);
}

TEST_F(Rules, TheRateFollowsEveryChangeAtOnce)
{
    progress().setNowAreaNumber(1);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), sec(1));
    // Area 1 is saved here at level 2. The level and the cleared flag set after this are not
    // saved, which lets the reload at the end bring back sec(1).
    StorageManager::getInstance()->save();
    progress().setAreaLevel(1, 50);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), secOf(1, 50));
    progress().setAreaClearFlag(4, true);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), secOf(1, 50) + sec(4));

    postingTimers().resetTwitterAmp();
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), (secOf(1, 50) + sec(4)) * 1.5);
    // The amplification lasts 600 seconds: after 599 it still counts, and the next second ends it
    // without a setter being called.
    clock->advance(599);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), (secOf(1, 50) + sec(4)) * 1.5);
    clock->advance(1);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), secOf(1, 50) + sec(4)) << "the amplification has ended";

    StorageManager::getInstance()->setDirectory(saves);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount(), sec(1)) << "a reload of the save is seen too";
}

TEST_F(Rules, MotivationDecaysFasterInHigherBands)
{
    const std::pair<int, int> cases[] = {{0, 5000}, {99, 5000}, {100, 4000}, {499, 1000}};
    for (const auto& [motivation, ms] : cases) {
        progress().setMotivationGauge(motivation);
        EXPECT_EQ(productionRules().getMotivationDownSec(), ms) << motivation;
    }
    EXPECT_EQ(gameData().getVitalityGaugeMax(), 5);
    EXPECT_EQ(gameData().getVitalitySec(), 60);
    EXPECT_EQ(gameData().getMotivationUp(), 20);
    EXPECT_EQ(gameData().getInitPeaceCount(), 100.0);
    EXPECT_EQ(gameData().getEnemyDamageRate(), 10.0);
}

TEST_F(Rules, NextLevelCostAndFieldIndicatorsFollowTheLevel)
{
    progress().setNowAreaNumber(1);
    // The cost is read from the row of the level to be reached: level 99 uses row 100, and level
    // 100 has no next row and costs 0.
    progress().setAreaLevel(2, 99);
    EXPECT_EQ(productionRules().getAreaLevelUpCountNextLv(2), fixture::lvupOf(2, 100));
    progress().setAreaLevel(2, 100);
    EXPECT_EQ(productionRules().getAreaLevelUpCountNextLv(2), 0.0);

    struct Case {
        int level;
        int people;
        const char* stars;
    };
    // People and stars change at different levels. From 20 to 21 the people go from 50 to 100 and
    // the stars stay; from 25 to 26 the stars go from two to three and the people stay.
    const Case cases[] = {{1, 20, "★☆☆☆☆"},   {10, 20, "★☆☆☆☆"},  {11, 50, "★★☆☆☆"},  {20, 50, "★★☆☆☆"},
                          {21, 100, "★★☆☆☆"}, {25, 100, "★★☆☆☆"}, {26, 100, "★★★☆☆"}, {31, 150, "★★★☆☆"},
                          {50, 150, "★★★☆☆"}, {51, 200, "★★★★☆"}, {61, 250, "★★★★☆"}, {70, 250, "★★★★☆"},
                          {71, 300, "★★★★☆"}, {75, 300, "★★★★☆"}, {76, 300, "★★★★★"}, {100, 300, "★★★★★"}};
    for (const auto& c : cases) {
        progress().setAreaLevel(3, c.level);
        EXPECT_EQ(productionRules().getAreaActivePeaceMax(3), c.people) << c.level;
        EXPECT_EQ(productionRules().getAreaIncidence(3), c.stars) << c.level;
    }
}

TEST_F(Rules, AFixedPopulationAppliesOnlyToTheCurrentArea)
{
    // Level 80 would allow 300 people, so the 10 read while area 0 is current cannot come from its
    // level.
    progress().setAreaLevel(0, 80);
    progress().setNowAreaNumber(0);
    EXPECT_EQ(productionRules().getAreaActivePeaceMax(0), 10);
    progress().setNowAreaNumber(1);
    EXPECT_EQ(productionRules().getAreaActivePeaceMax(0), 300);
}

TEST_F(Rules, PostingBonusAndAmplificationTimers)
{
    EXPECT_EQ(postingTimers().getTwitterRestTime(), 0);
    EXPECT_FALSE(postingTimers().isTwitterBonus()) << "a rest time of 0 is not yet available";
    EXPECT_FALSE(postingTimers().isTwitterAmp());
    clock->advance(1);
    EXPECT_EQ(postingTimers().getTwitterRestTime(), -1);
    EXPECT_TRUE(postingTimers().isTwitterBonus());

    postingTimers().resetTwitterBonus();
    EXPECT_EQ(postingTimers().getTwitterRestTime(), 180 * 60);
    EXPECT_FALSE(postingTimers().isTwitterBonus());
    postingTimers().resetTwitterAmp();
    EXPECT_TRUE(postingTimers().isTwitterAmp());
    clock->advance(600);
    EXPECT_FALSE(postingTimers().isTwitterAmp());
    EXPECT_EQ(gameData().getTimeTwAmp(), 600);
    EXPECT_EQ(gameData().getTwAmp(), 50);
}

TEST_F(Rules, RaidTimingsByMode)
{
    // app 30-61, dis 20-40, attack 3-5 seconds; away 60-180 minutes.
    EXPECT_EQ(gameData().getEnemyUpperTime(1), 45000);
    // The argument picks a point in the range: 1 gives the middle, with 45.5 cut to 45 seconds,
    // and 2 the upper end. For the background time 2 is the lower end and 3 the upper.
    EXPECT_EQ(gameData().getEnemyUpperTime(2), 61000);
    EXPECT_EQ(gameData().getEnemyUpperTime(7), 61000);
    EXPECT_EQ(gameData().getEnemyDisappearTime(1), 30000);
    EXPECT_EQ(gameData().getEnemyAttackTime(1), 4000);
    EXPECT_EQ(gameData().getEnemyBackGroundTime(1), 120);
    EXPECT_EQ(gameData().getEnemyBackGroundTime(2), 60);
    EXPECT_EQ(gameData().getEnemyBackGroundTime(3), 180);

    // Argument 0 draws at random. In 2000 draws the whole seconds 3, 4 and 5 should turn up, while
    // the 121 possible minutes below are checked against their two ends.
    std::set<long long> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(gameData().getEnemyAttackTime(0));
    EXPECT_EQ(drawn, (std::set<long long>{3000, 4000, 5000}));
    for (int i = 0; i < 200; ++i) {
        const int minutes = gameData().getEnemyBackGroundTime(0);
        EXPECT_GE(minutes, 60);
        EXPECT_LE(minutes, 180);
    }
}

TEST_F(Rules, ShortParameterListsReadAsZero)
{
    // The list now covers two bands: motivation 150 finds the second entry, 6, but 499 looks past
    // the end and gets 0. The raid time lacks its upper end and reads 0 as well.
    changeGameTable([](eng::ValueMap& game) {
        game["motivation_para"] = eng::Value("5,6");
        game["time_enemy_app"] = eng::Value("30");
    });
    progress().setMotivationGauge(499);
    EXPECT_EQ(productionRules().getCalcSecCount2(), 0);
    progress().setMotivationGauge(150);
    EXPECT_EQ(productionRules().getCalcSecCount2(), 6);
    EXPECT_EQ(gameData().getEnemyUpperTime(2), 0);
}

} // namespace
