#include "main/OfflineProgress.h"

#include "MainSceneFixture.h"

namespace {

using eng::Value;
using fixture::MainSceneTest;

constexpr long long kMinute = 60000;

class OfflineProgressTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        scene = startScene();
        ASSERT_NE(scene, nullptr);
        // A clean ring: every later raid is one written here.
        rm->addEnemyHistory(0, -1, 0.0);
    }

    // The player was away for `ms`; the scene settles it on its next calculation.
    void awayFor(long long ms)
    {
        rm->setPeaceTime(clock->nowMs());
        advanceMs(ms);
        rm->onWillEnterForeground();
        scene->calcBackGround();
    }

    // Raids exactly `minutes` apart, `throws` throws each.
    void raidsEvery(int minutes, int throws)
    {
        changeGameTable([&](eng::ValueMap& game) {
            game["time_enemy_back_attack"] = Value(std::to_string(minutes) + "-" + std::to_string(minutes));
            game["time_enemy_dis"] = Value(std::to_string(throws) + "-" + std::to_string(throws));
            game["time_enemy_attack"] = Value("0-0");
        });
    }

    MainGameScene* scene = nullptr;
};

TEST_F(OfflineProgressTest, WithoutRaidsTheWholeAbsenceEarnsTheAwayRate)
{
    struct Case {
        const char* what;
        int area;
        int flag4;
        int flag5;
    };
    const Case cases[] = {
        {"tutorial area", 0, 1, 0},
        {"last area", 13, 1, 0},
        {"before the raid tutorial", 3, 0, 0},
        {"after the clear", 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rm->setNowAreaNumber(c.area);
        rm->setGameFlag(4, c.flag4);
        rm->setGameFlag(5, c.flag5);
        ASSERT_FALSE(scene->isEnemyCheck());
        rm->setPeaceCount(1000.0);
        const double awayRate = rm->getCalcSecCountBack();
        awayFor(5 * 3600 * 1000LL);
        EXPECT_DOUBLE_EQ(rm->getPeaceCount(), 1000.0 + 5 * 3600 * awayRate);
        EXPECT_EQ(rm->getPeaceTime(), clock->nowMs());
        EXPECT_FALSE(rm->isWillEnterForeground());
        // The next calculation adds nothing more for the absence.
        const double settled = rm->getPeaceCount();
        scene->calcStatus();
        EXPECT_DOUBLE_EQ(rm->getPeaceCount(), settled);
    }
    EXPECT_EQ(rm->getEnemyAttack(), 0);
}

TEST_F(OfflineProgressTest, AnAbsenceShorterThanTheRaidIntervalOnlyProduces)
{
    ASSERT_TRUE(scene->isEnemyCheck());
    rm->setPeaceCount(1000.0);
    awayFor(59 * kMinute); // the tables' raids come 60 … 180 minutes apart
    EXPECT_DOUBLE_EQ(rm->getPeaceCount(), 1000.0 + 59 * 60 * rm->getCalcSecCountBack());
    EXPECT_EQ(rm->getEnemyAttack(), 0);
    EXPECT_EQ(rm->getMenuEnemyHistory(4), "");
}

TEST_F(OfflineProgressTest, GuardChargesStopTheFirstRaidsAndTheRestCostPeace)
{
    raidsEvery(60, 1);
    rm->setItemUse(1, 2);
    rm->setPeaceCount(1000.0);
    awayFor(210 * kMinute); // raids at 60, 120 and 180 minutes
    EXPECT_EQ(rm->getItemUse(1), 0);
    EXPECT_EQ(rm->getEnemyAttack(), 3);
    EXPECT_EQ(rm->getEnemyProtect(), 2);
    // Oldest first: two guarded raids, then one that cost peace.
    EXPECT_EQ(rm->getMenuEnemyHistoryResult(2), "王子が守った!");
    EXPECT_EQ(rm->getMenuEnemyHistoryResult(3), "王子が守った!");
    EXPECT_EQ(rm->getMenuEnemyHistoryResult(4), "---");
    EXPECT_NE(rm->getMenuEnemyHistoryDamage(4), "0");
}

TEST_F(OfflineProgressTest, EachThrowTakesItsShareOfWhatIsLeft)
{
    double peace = 1000.0;
    EXPECT_DOUBLE_EQ(OfflineProgress::raidLoss(peace, 3, 10.0), 271.0);
    EXPECT_DOUBLE_EQ(peace, 729.0);

    // One raid of three throws, with the tables' divisor of 10, an hour into a
    // ninety-minute absence.
    raidsEvery(60, 3);
    const double awayRate = rm->getCalcSecCountBack();
    rm->setPeaceCount(1000.0);
    awayFor(90 * kMinute);
    const double beforeRaid = 1000.0 + 3600 * awayRate;
    EXPECT_NEAR(rm->getPeaceCount(), beforeRaid * 0.729 + 1800 * awayRate, 1e-6);
    EXPECT_EQ(rm->getEnemyAttack(), 1);
}

TEST_F(OfflineProgressTest, BombsInFlightLandBeforeTheAbsenceIsCredited)
{
    rm->setNowAreaNumber(0);
    rm->setPeaceCount(30.0);
    rm->setEnemyAttackCount(50.0);
    awayFor(0);
    EXPECT_DOUBLE_EQ(rm->getPeaceCount(), 0.0);
    EXPECT_DOUBLE_EQ(rm->getEnemyAttackCount(), 0.0);
}

TEST_F(OfflineProgressTest, ARaidUnderWayAtDepartureIsCalledOff)
{
    rm->setEnemyStatus(1);
    awayFor(10 * kMinute);
    EXPECT_EQ(rm->getEnemyStatus(), 0);
    // The tables bring the next enemy 30 … 61 s after the return.
    const long long wait = rm->getEnemyTime() - clock->nowMs();
    EXPECT_GE(wait, 30000);
    EXPECT_LE(wait, 61000);
}

TEST_F(OfflineProgressTest, TheAbsenceIsSettledOnceAndAClockSetBackLosesNothing)
{
    rm->setNowAreaNumber(0);
    rm->setPeaceCount(500.0);
    rm->setPeaceTime(clock->nowMs() + 3600000);
    rm->onWillEnterForeground();
    scene->calcBackGround();
    EXPECT_DOUBLE_EQ(rm->getPeaceCount(), 500.0);

    rm->setPeaceTime(clock->nowMs() - 60000);
    scene->calcBackGround(); // the marker is gone: nothing to settle
    EXPECT_DOUBLE_EQ(rm->getPeaceCount(), 500.0);
}

} // namespace
