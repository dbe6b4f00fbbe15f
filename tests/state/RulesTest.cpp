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
        for (int area = 0; area <= 13; ++area)
            rm->setAreaLevel(area, area + 1);
        rm->setGameMode(GameMode::FreePlay);
        rm->initTwitterTime();
    }
    // Production of area a at the level SetUp gives it.
    static double sec(int area) { return secOf(area, area + 1); }
    void clear(std::initializer_list<int> areas)
    {
        for (int area : areas)
            rm->setAreaClearFlag(area, true);
    }
};

TEST_F(Rules, TheTutorialAreaProducesItsOwnRateWithoutAnyBonus)
{
    rm->setNowAreaNumber(0);
    rm->setMotivationGauge(499);
    rm->setItemUse(ItemKind::Boost, 10);
    rm->resetTwitterAmp();
    clear({1, 2});
    EXPECT_EQ(rm->getCalcSecCount(), sec(0));
    EXPECT_EQ(rm->getCalcSecCountBack(), sec(0));
}

TEST_F(Rules, ClearedAreasAndTheCurrentOneEachCountOnce)
{
    struct Case {
        int current;
        std::initializer_list<int> cleared;
        double base;
    };
    const Case cases[] = {
        {5, {1, 2}, sec(1) + sec(2) + sec(5)},
        {5, {1, 2, 5}, sec(1) + sec(2) + sec(5)},
        {1, {}, sec(1)},
        {13,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         sec(1) + sec(2) + sec(3) + sec(4) + sec(5) + sec(6) + sec(7) + sec(8) + sec(9) + sec(10) + sec(11) + sec(12)},
    };
    for (const auto& c : cases) {
        for (int area = 0; area <= 13; ++area)
            rm->setAreaClearFlag(area, false);
        clear(c.cleared);
        rm->setNowAreaNumber(c.current);
        EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), c.base) << "current " << c.current;
        EXPECT_DOUBLE_EQ(rm->getCalcSecCountBack(), c.base / 10) << "current " << c.current;
    }
}

TEST_F(Rules, BonusPercentAddsMotivationBandItemBoostsAndAmplification)
{
    rm->setNowAreaNumber(2);
    struct Case {
        int motivation;
        int boosts;
        bool amplified;
        double percent;
    };
    const Case cases[] = {
        {0, 0, false, 0},  {99, 0, false, 0},   {100, 0, false, 10}, {250, 0, false, 20}, {499, 0, false, 50},
        {0, 3, false, 30}, {0, 40, false, 400}, {0, 45, false, 400}, {0, 0, true, 50},    {499, 45, true, 500},
    };
    for (const auto& c : cases) {
        rm->setMotivationGauge(c.motivation);
        rm->setItemUse(ItemKind::Boost, c.boosts);
        if (c.amplified) {
            rm->resetTwitterAmp();
        } else {
            rm->initTwitterTime();
        }
        EXPECT_EQ(rm->getCalcSecCount2(), c.percent) << c.motivation << " " << c.boosts << " " << c.amplified;
        EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), sec(2) * (c.percent / 100 + 1));
    }
}

TEST_F(Rules, TheAwayRateKeepsOnlyTheItemBoost)
{
    rm->setNowAreaNumber(3);
    rm->setMotivationGauge(499);
    rm->setItemUse(ItemKind::Boost, 45);
    rm->resetTwitterAmp();
    EXPECT_DOUBLE_EQ(rm->getCalcSecCountBack(), sec(3) * 5 / 10);
    rm->setGameMode(GameMode::Replay);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCountBack(), sec(3) / 10) << "no item effect in a replayed story";
    EXPECT_EQ(rm->getCalcSecCount2(), 50 + 50);
}

TEST_F(Rules, TheRateFollowsEveryChangeAtOnce)
{
    rm->setNowAreaNumber(1);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), sec(1));
    StorageManager::getInstance()->save();
    rm->setAreaLevel(1, 50);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), secOf(1, 50));
    rm->setAreaClearFlag(4, true);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), secOf(1, 50) + sec(4));

    rm->resetTwitterAmp();
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), (secOf(1, 50) + sec(4)) * 1.5);
    clock->advance(599);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), (secOf(1, 50) + sec(4)) * 1.5);
    clock->advance(1);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), secOf(1, 50) + sec(4)) << "the amplification has ended";

    StorageManager::getInstance()->setDirectory(saves);
    EXPECT_DOUBLE_EQ(rm->getCalcSecCount(), sec(1)) << "a reload of the save is seen too";
}

TEST_F(Rules, MotivationDecaysFasterInHigherBands)
{
    const std::pair<int, int> cases[] = {{0, 5000}, {99, 5000}, {100, 4000}, {499, 1000}};
    for (const auto& [motivation, ms] : cases) {
        rm->setMotivationGauge(motivation);
        EXPECT_EQ(rm->getMotivationDownSec(), ms) << motivation;
    }
    EXPECT_EQ(rm->getVitalityGaugeMax(), 5);
    EXPECT_EQ(rm->getVitalitySec(), 60);
    EXPECT_EQ(rm->getMotivationUp(), 20);
    EXPECT_EQ(rm->getInitPeaceCount(), 100.0);
    EXPECT_EQ(rm->getEnemyDamageRate(), 10.0);
}

TEST_F(Rules, NextLevelCostAndFieldIndicatorsFollowTheLevel)
{
    rm->setNowAreaNumber(1);
    rm->setAreaLevel(2, 99);
    EXPECT_EQ(rm->getAreaLevelUpCountNextLv(2), fixture::lvupOf(2, 100));
    rm->setAreaLevel(2, 100);
    EXPECT_EQ(rm->getAreaLevelUpCountNextLv(2), 0.0);

    struct Case {
        int level;
        int people;
        const char* stars;
    };
    const Case cases[] = {{1, 20, "★☆☆☆☆"},   {10, 20, "★☆☆☆☆"},  {11, 50, "★★☆☆☆"},  {20, 50, "★★☆☆☆"},
                          {21, 100, "★★☆☆☆"}, {25, 100, "★★☆☆☆"}, {26, 100, "★★★☆☆"}, {31, 150, "★★★☆☆"},
                          {50, 150, "★★★☆☆"}, {51, 200, "★★★★☆"}, {61, 250, "★★★★☆"}, {70, 250, "★★★★☆"},
                          {71, 300, "★★★★☆"}, {75, 300, "★★★★☆"}, {76, 300, "★★★★★"}, {100, 300, "★★★★★"}};
    for (const auto& c : cases) {
        rm->setAreaLevel(3, c.level);
        EXPECT_EQ(rm->getAreaActivePeaceMax(3), c.people) << c.level;
        EXPECT_EQ(rm->getAreaIncidence(3), c.stars) << c.level;
    }
}

TEST_F(Rules, AFixedPopulationAppliesOnlyToTheCurrentArea)
{
    rm->setAreaLevel(0, 80);
    rm->setNowAreaNumber(0);
    EXPECT_EQ(rm->getAreaActivePeaceMax(0), 10);
    rm->setNowAreaNumber(1);
    EXPECT_EQ(rm->getAreaActivePeaceMax(0), 300);
}

TEST_F(Rules, PostingBonusAndAmplificationTimers)
{
    EXPECT_EQ(rm->getTwitterRestTime(), 0);
    EXPECT_FALSE(rm->isTwitterBonus()) << "a rest time of 0 is not yet available";
    EXPECT_FALSE(rm->isTwitterAmp());
    clock->advance(1);
    EXPECT_EQ(rm->getTwitterRestTime(), -1);
    EXPECT_TRUE(rm->isTwitterBonus());

    rm->resetTwitterBonnus();
    EXPECT_EQ(rm->getTwitterRestTime(), 180 * 60);
    EXPECT_FALSE(rm->isTwitterBonus());
    rm->resetTwitterAmp();
    EXPECT_TRUE(rm->isTwitterAmp());
    clock->advance(600);
    EXPECT_FALSE(rm->isTwitterAmp());
    EXPECT_EQ(rm->getTimeTwAmp(), 600);
    EXPECT_EQ(rm->getTwAmp(), 50);
}

TEST_F(Rules, RaidTimingsByMode)
{
    // app 30-61, dis 20-40, attack 3-5 seconds; away 60-180 minutes.
    EXPECT_EQ(rm->getEnemyUpperTime(1), 45000);
    EXPECT_EQ(rm->getEnemyUpperTime(2), 61000);
    EXPECT_EQ(rm->getEnemyUpperTime(7), 61000);
    EXPECT_EQ(rm->getEnemyDisappearTime(1), 30000);
    EXPECT_EQ(rm->getEnemyAttackTime(1), 4000);
    EXPECT_EQ(rm->getEnemyBackGroundTime(1), 120);
    EXPECT_EQ(rm->getEnemyBackGroundTime(2), 60);
    EXPECT_EQ(rm->getEnemyBackGroundTime(3), 180);

    std::set<long long> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(rm->getEnemyAttackTime(0));
    EXPECT_EQ(drawn, (std::set<long long>{3000, 4000, 5000}));
    for (int i = 0; i < 200; ++i) {
        const int minutes = rm->getEnemyBackGroundTime(0);
        EXPECT_GE(minutes, 60);
        EXPECT_LE(minutes, 180);
    }
}

TEST_F(Rules, ShortParameterListsReadAsZero)
{
    changeGameTable([](eng::ValueMap& game) {
        game["motivation_para"] = eng::Value("5,6");
        game["time_enemy_app"] = eng::Value("30");
    });
    rm->setMotivationGauge(499);
    EXPECT_EQ(rm->getCalcSecCount2(), 0);
    rm->setMotivationGauge(150);
    EXPECT_EQ(rm->getCalcSecCount2(), 6);
    EXPECT_EQ(rm->getEnemyUpperTime(2), 0);
}

} // namespace
