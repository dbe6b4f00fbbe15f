#include "state/OfflineProgress.h"

#include "MainSceneFixture.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RaidState.h"
#include "state/SaveKeys.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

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
        raidHistory().addEnemyHistory(0, -1, 0.0);
    }

    // The player was away for `ms`; the scene settles it on its next calculation.
    void awayFor(long long ms)
    {
        progress().setPeaceTime(clock->nowMs());
        advanceMs(ms);
        progress().onWillEnterForeground();
        scene->calcBackGround();
    }

    // Raids exactly `minutes` apart, `throws` throws each, each throw taking
    // 1/`divisor` of the peace.
    void raidsEvery(int minutes, int throws, double divisor = 10.0)
    {
        changeGameTable([&](eng::ValueMap& game) {
            game["time_enemy_back_attack"] = Value(std::to_string(minutes) + "-" + std::to_string(minutes));
            game["time_enemy_dis"] = Value(std::to_string(throws) + "-" + std::to_string(throws));
            game["time_enemy_attack"] = Value("0-0");
            game["time_enemy_dam"] = Value(divisor);
        });
    }

    // Settles an absence of three times the walked raids at once and in pieces
    // short enough to be walked whole, and holds the two to the same figures.
    void farLongerAbsenceSettlesAsTheWalk();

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
        progress().setNowAreaNumber(c.area);
        progress().setGameFlag(4, c.flag4);
        progress().setGameFlag(5, c.flag5);
        ASSERT_FALSE(scene->isEnemyCheck());
        progress().setPeaceCount(1000.0);
        const double awayRate = productionRules().getCalcSecCountBack();
        awayFor(5 * 3600 * 1000LL);
        EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000.0 + 5 * 3600 * awayRate);
        EXPECT_EQ(progress().getPeaceTime(), clock->nowMs());
        EXPECT_FALSE(progress().isWillEnterForeground());
        // The next calculation adds nothing more for the absence.
        const double settled = progress().getPeaceCount();
        scene->calcStatus();
        EXPECT_DOUBLE_EQ(progress().getPeaceCount(), settled);
    }
    EXPECT_EQ(playStatistics().getEnemyAttack(), 0);
}

TEST_F(OfflineProgressTest, AnAbsenceShorterThanTheRaidIntervalOnlyProduces)
{
    ASSERT_TRUE(scene->isEnemyCheck());
    progress().setPeaceCount(1000.0);
    awayFor(59 * kMinute); // the tables' raids come 60 … 180 minutes apart
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000.0 + 59 * 60 * productionRules().getCalcSecCountBack());
    EXPECT_EQ(playStatistics().getEnemyAttack(), 0);
    EXPECT_EQ(raidHistory().getMenuEnemyHistory(4), "");
}

TEST_F(OfflineProgressTest, GuardChargesStopTheFirstRaidsAndTheRestCostPeace)
{
    raidsEvery(60, 1);
    inventory().setItemUse(ItemKind::Guard, 2);
    progress().setPeaceCount(1000.0);
    awayFor(210 * kMinute); // raids at 60, 120 and 180 minutes
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 0);
    EXPECT_EQ(playStatistics().getEnemyAttack(), 3);
    EXPECT_EQ(playStatistics().getEnemyProtect(), 2);
    // Oldest first: two guarded raids, then one that cost peace.
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(2), "王子が守った!");
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(3), "王子が守った!");
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(4), "---");
    EXPECT_NE(raidHistory().getMenuEnemyHistoryDamage(4), "0");
}

TEST_F(OfflineProgressTest, EverythingAnAbsenceProducedCountsIntoTheLifetimeTotal)
{
    struct Case {
        const char* what;
        int area;
        long long awayMs;
    };
    // Without raids, with a few walked raids, and so long that the raids are summed.
    const Case cases[] = {{"no raids", 0, 5 * 3600 * 1000LL},
                          {"walked raids", 3, 10 * 3600 * 1000LL},
                          {"summed raids", 3, 400LL * 86400000}};
    raidsEvery(60, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress().setNowAreaNumber(c.area);
        progress().setPeaceCount(1000.0);
        const double total = progress().getPeaceTotal();
        const double produced = static_cast<double>(c.awayMs) / 1000.0 * productionRules().getCalcSecCountBack();
        awayFor(c.awayMs);
        EXPECT_NEAR(progress().getPeaceTotal(), total + produced, 1e-6 * (total + produced));
        EXPECT_GE(progress().getPeaceTotal(), progress().getPeaceCount());
    }
}

TEST_F(OfflineProgressTest, EachThrowTakesItsShareOfWhatIsLeft)
{
    double peace = 1000.0;
    EXPECT_DOUBLE_EQ(OfflineProgress::raidLoss(peace, 3, 10.0), 271.0);
    EXPECT_DOUBLE_EQ(peace, 729.0);

    // One raid of three throws, with the tables' divisor of 10, an hour into a
    // ninety-minute absence.
    raidsEvery(60, 3);
    const double awayRate = productionRules().getCalcSecCountBack();
    progress().setPeaceCount(1000.0);
    awayFor(90 * kMinute);
    const double beforeRaid = 1000.0 + 3600 * awayRate;
    EXPECT_NEAR(progress().getPeaceCount(), beforeRaid * 0.729 + 1800 * awayRate, 1e-6);
    EXPECT_EQ(playStatistics().getEnemyAttack(), 1);
}

TEST_F(OfflineProgressTest, BombsInFlightLandBeforeTheAbsenceIsCredited)
{
    progress().setNowAreaNumber(0);
    progress().setPeaceCount(30.0);
    raidState().setEnemyAttackCount(50.0);
    awayFor(0);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 0.0);
    EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 0.0);
}

TEST_F(OfflineProgressTest, AfterAnAbsenceTheNextEnemyComesAFullDelayAfterTheReturn)
{
    struct Case {
        const char* what;
        int statusAtDeparture;
        long long away;
    };
    const Case cases[] = {
        {"a raid under way at departure is called off", 1, 10 * kMinute},
        // The live enemy was due half a minute after departure; the raids of the
        // absence stood for it.
        {"raids came while away", 0, 6 * 60 * kMinute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raidState().setEnemyStatus(c.statusAtDeparture);
        raidState().setEnemyTime(clock->nowMs() + 30000);
        const int raidsBefore = playStatistics().getEnemyAttack();
        awayFor(c.away);
        EXPECT_EQ(raidState().getEnemyStatus(), 0);
        if (c.statusAtDeparture == 0) {
            EXPECT_GT(playStatistics().getEnemyAttack(), raidsBefore);
        }
        // The tables bring the next enemy 30 … 61 s after the return.
        const long long wait = raidState().getEnemyTime() - clock->nowMs();
        EXPECT_GE(wait, 30000);
        EXPECT_LE(wait, 61000);
    }
}

TEST_F(OfflineProgressTest, EachRaidOfAnAbsenceDrawsItsOwnStay)
{
    // Raids an hour apart, each staying 1 … 9 s and throwing once a second.
    changeGameTable([](eng::ValueMap& game) {
        game["time_enemy_back_attack"] = Value("60-60");
        game["time_enemy_dis"] = Value("1-9");
        game["time_enemy_attack"] = Value("0-0");
    });
    const double hourOfPeace = 3600 * productionRules().getCalcSecCountBack();
    double peace = 1e9; // so that counting the losses whole changes no share
    progress().setPeaceCount(peace);
    awayFor(330 * kMinute);
    ASSERT_EQ(playStatistics().getEnemyAttack(), 5);

    // The history's five slots hold the five raids in order; each took 1 - 0.9^n
    // of the peace for its n throws.
    std::set<int> throwCounts;
    for (int slot = 0; slot < 5; ++slot) {
        peace += hourOfPeace;
        const double lost = StorageManager::getInstance()->loadDouble(savekeys::keys().historyDamage(slot));
        const double throws = std::log(1.0 - lost / peace) / std::log(0.9);
        EXPECT_NEAR(throws, std::round(throws), 1e-4) << "raid " << slot;
        EXPECT_GE(std::round(throws), 1.0);
        EXPECT_LE(std::round(throws), 9.0);
        throwCounts.insert(static_cast<int>(std::round(throws)));
        peace -= lost;
    }
    EXPECT_GT(throwCounts.size(), 1u) << "every raid lost the same share";
}

TEST_F(OfflineProgressTest, TheAbsenceIsSettledOnceAndAClockSetBackLosesNothing)
{
    progress().setNowAreaNumber(0);
    progress().setPeaceCount(500.0);
    progress().setPeaceTime(clock->nowMs() + 3600000);
    progress().onWillEnterForeground();
    scene->calcBackGround();
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 500.0);

    progress().setPeaceTime(clock->nowMs() - 60000);
    scene->calcBackGround(); // the marker is gone: nothing to settle
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 500.0);
}

TEST_F(OfflineProgressTest, ThrowsAreRoundedAfterEachOneAndAMissingDivisorTakesNothing)
{
    double peace = 15.0;
    // Shares of 1.5, 1.35 and 1.215: the loss is counted whole after every throw.
    EXPECT_DOUBLE_EQ(OfflineProgress::raidLoss(peace, 3, 10.0), 3.0);
    EXPECT_NEAR(peace, 10.935, 1e-12);

    for (const double divisor : {0.0, -4.0, std::nan("")}) {
        double kept = 500.0;
        EXPECT_EQ(OfflineProgress::raidLoss(kept, 3, divisor), 0.0) << divisor;
        EXPECT_EQ(kept, 500.0) << "a missing divisor must not make the peace NaN";
    }
    double all = 500.0;
    EXPECT_EQ(OfflineProgress::raidLoss(all, 2, 0.5), 500.0) << "a throw takes at most what there is";
    EXPECT_EQ(all, 0.0);
}

TEST_F(OfflineProgressTest, RaidIntervalsOfZeroMinutesStillMoveOnAMinuteAtATime)
{
    raidsEvery(0, 1);
    progress().setPeaceCount(1000.0);
    awayFor(10 * kMinute);
    EXPECT_EQ(playStatistics().getEnemyAttack(), 9) << "raids at minutes 1 … 9; the tenth is due at the return";
}

TEST_F(OfflineProgressTest, ARaidDueExactlyAtTheReturnDoesNotCome)
{
    raidsEvery(60, 1);
    progress().setPeaceCount(1000.0);
    awayFor(60 * kMinute);
    EXPECT_EQ(playStatistics().getEnemyAttack(), 0);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000.0 + 3600 * productionRules().getCalcSecCountBack());
}

TEST_F(OfflineProgressTest, RaidIntervalsSpanTheTablesLowerToUpperBound)
{
    changeGameTable([](eng::ValueMap& game) { game["time_enemy_back_attack"] = Value("60-600"); });
    awayFor(600LL * 24 * 60 * kMinute);
    // Intervals of 330 minutes on average give some 2,600 raids; drawn only at the
    // upper bound they would be 1,440, only at the lower 14,400.
    EXPECT_GT(playStatistics().getEnemyAttack(), 2300);
    EXPECT_LT(playStatistics().getEnemyAttack(), 2900);
}

// The walk over an absence cut in pieces short enough to be walked whole, for
// holding the closed form of a long absence to it.
struct Settled {
    double peace;
    int attacks;
    int appearances;
    int guarded;
    std::vector<std::string> history;
};

TEST_F(OfflineProgressTest, AFarLongerAbsenceIsSettledInClosedFormWithTheFiguresOfTheWalk)
{
    // Raids that take a quarter of the peace each leave nothing of what the closed
    // form settled once the last raids are walked; raids that take a hundred-
    // thousandth each keep its part in the result.
    for (const double divisor : {10.0, 3e5}) {
        SCOPED_TRACE(divisor);
        raidsEvery(60, 3, divisor);
        farLongerAbsenceSettlesAsTheWalk();
    }
}

void OfflineProgressTest::farLongerAbsenceSettlesAsTheWalk()
{
    const long long raids = OfflineProgress::kWalkedRaids * 3;
    const long long absence = raids * 60 * kMinute + 30 * kMinute;
    const long long start = clock->nowMs();
    const auto settle = [&](bool inPieces) {
        progress().setNowAreaNumber(3);
        progress().setPeaceCount(1e9);
        progress().setPeaceTime(start);
        inventory().setItemUse(ItemKind::Guard, 3);
        playStatistics().setEnemyAttack(0);
        playStatistics().setEnemyIn(0);
        playStatistics().setEnemyProtect(0);
        raidHistory().addEnemyHistory(0, -1, 0.0);
        long long settled = 0;
        if (inPieces) {
            // Each piece a whole number of raids and a millisecond, so no raid falls on a cut.
            const long long piece = (OfflineProgress::kWalkedRaids / 2) * 60 * kMinute + 1;
            for (long long at = start + piece; at < start + absence; at += piece)
                settled += OfflineProgress::settleWithRaids(at, 60, 60);
        }
        settled += OfflineProgress::settleWithRaids(start + absence, 60, 60);
        EXPECT_EQ(settled, raids);
        Settled result{progress().getPeaceCount(),
                       playStatistics().getEnemyAttack(),
                       playStatistics().getEnemyIn(),
                       playStatistics().getEnemyProtect(),
                       {}};
        for (int row = 0; row < 5; ++row)
            result.history.push_back(raidHistory().getMenuEnemyHistory(row) + " " +
                                     raidHistory().getMenuEnemyHistoryResult(row));
        return result;
    };
    const Settled walked = settle(true);
    const Settled closed = settle(false);
    // The pieces' extra milliseconds of production (a few thousandths of peace) aside.
    EXPECT_NEAR(closed.peace, walked.peace, walked.peace * 1e-6);
    EXPECT_EQ(closed.attacks, walked.attacks);
    EXPECT_EQ(closed.appearances, walked.appearances);
    EXPECT_EQ(closed.guarded, 3);
    EXPECT_EQ(closed.guarded, walked.guarded);
    EXPECT_EQ(closed.history, walked.history);
}

TEST_F(OfflineProgressTest, ThousandsOfYearsAwaySettleAndLeaveEveryValueInRange)
{
    for (const long long stored : {-1000000000000000LL, std::numeric_limits<long long>::min(), 0LL}) {
        SCOPED_TRACE(stored);
        progress().setPeaceCount(1e12);
        playStatistics().setEnemyAttack(0);
        progress().setPeaceTime(stored);
        progress().onWillEnterForeground();
        scene->calcBackGround();
        EXPECT_EQ(progress().getPeaceTime(), clock->nowMs());
        EXPECT_GE(progress().getPeaceCount(), 0.0);
        EXPECT_LT(progress().getPeaceCount(), 1e12) << "the raids have taken their share";
        EXPECT_GT(playStatistics().getEnemyAttack(), 200000);
        EXPECT_NE(raidHistory().getMenuEnemyHistory(4), "");
    }
}

} // namespace
