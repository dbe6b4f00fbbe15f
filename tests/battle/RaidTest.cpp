// The raid cycle on the main scene: the enemy comes, throws and leaves on the wall
// clock, bombs take their shares when they land, a tap chases it off only when it
// can be tapped, and the raid stays away where and when it has no business.

#include "BattleFixture.h"
#include "battle/BombSprite.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "story/TalkLayer.h"
#include "widgets/GameEvents.h"

#include <string>
#include <vector>

namespace {

using eng::Value;
using fixture::BattleTest;

class RaidTest : public BattleTest {
protected:
    // An enemy in the field now, leaving and throwing only far in the future.
    void raidUnderWay()
    {
        // The state is written by hand in place of waiting for a due time, and needs start()
        // first, since enemy() goes through the raid layer. Both times lie 600 s ahead, so
        // whatever happens in a test comes from the test. The arrival is counted too, to keep
        // arrivals and endings comparable. stop() follows appearanceAction() because a fading
        // enemy cannot be chased off.
        playStatistics().incEnemyIn();
        raidState().setEnemyStatus(1);
        raidState().setEnemyTime(clock->nowMs() + 600000);
        raidState().setEnemyTime2(clock->nowMs() + 600000);
        enemy()->appearanceAction();
        enemy()->stop();
        enemy()->setVisible(true);
    }

    // Only the event is sent: a bomb flies, but no share is added. Tests that need a pending share
    // call calcDamage() themselves.
    void throwBombFrom(int x, int y, int z)
    {
        broadcast(events::kBombThrown, eng::ValueMap{{"POSX", Value(x)}, {"POSY", Value(y)}, {"POSZ", Value(z)}});
    }

    // A landed bomb leaves the container, so zero means that every bomb has come down.
    [[nodiscard]] size_t bombsInFlight() const
    {
        return scene->getChildByTag(MainGameScene::kBombContainerTag)->getChildrenCount();
    }
};

TEST_F(RaidTest, ARaidComesThrowsAndLeavesOnTheWallClockAndIsRecordedOnce)
{
    // The due time is stored before the scene starts, so the raid begins through the normal cycle
    // and not through raidUnderWay().
    raidState().setEnemyTime(clock->nowMs() + 1000);
    start();
    hear(events::kBombThrown);
    hear(events::kStatusRowChanged);

    const long long due = raidState().getEnemyTime();
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyStatus() == 1; }, 2.0));
    const long long appeared = clock->nowMs();
    // Strictly later: the enemy comes on the first frame past the due time, not on the frame that
    // equals it.
    EXPECT_GT(appeared, due);
    EXPECT_EQ(enemy()->getStatus(), EnemySprite::eAppear);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), "bgm_enemy.mp3");
    // Leaving after 20..40 s; the first throw after 3..5 s and one more second.
    EXPECT_GE(raidState().getEnemyTime(), appeared + 20000);
    EXPECT_LE(raidState().getEnemyTime(), appeared + 40000);
    EXPECT_GE(raidState().getEnemyTime2(), appeared + 4000);
    EXPECT_LE(raidState().getEnemyTime2(), appeared + 6000);

    // The latest first throw is due 6 s after the appearance, so 7 s is enough. The total growing
    // is the sign that a throw was made.
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyAttackCountTotal() > 0.0; }, 7.0));
    EXPECT_GT(clock->nowMs(), appeared + 4000) << "no throw before one second plus the interval";

    double lastTotal = 0.0;
    // The total is cleared when the enemy leaves, so the condition also notes it on every frame
    // before that. lastTotal thus ends as the last value before the leaving, to be compared with
    // the recorded damage. The limit of 41 s covers the longest stay of 40 s.
    ASSERT_TRUE(framesUntil(
        [&] {
            if (raidState().getEnemyStatus() == 2) return true;
            lastTotal = raidState().getEnemyAttackCountTotal();
            return false;
        },
        41.0));
    // Even the slowest raid throws three times: at about 6, 11 and 16 s, while the shortest stay
    // is 20 s.
    EXPECT_GE(heardCount(events::kBombThrown), 3);
    const auto raids = history();
    ASSERT_EQ(raids.size(), 1u);
    EXPECT_EQ(raids[0].kind, 0);
    EXPECT_DOUBLE_EQ(raids[0].damage, lastTotal);
    EXPECT_EQ(raidState().getEnemyAttackCountTotal(), 0.0);
    EXPECT_EQ(playStatistics().getEnemyIn(), 1);
    EXPECT_EQ(playStatistics().getEnemyAttack(), 1);
    EXPECT_EQ(heardCount(events::kStatusRowChanged), 1);
    // Payloads of both events share one list in the order heard, so the last one belongs to the
    // status row, which changed as the raid ended.
    EXPECT_EQ(heardInts.back(), EnemyLayer::kHistoryRow);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), gameData().getAreaBgm(1));

    // Gone after two seconds, the next one 30..61 s away.
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyStatus() == 0; }, 2.5));
    frames(1);
    EXPECT_FALSE(enemy()->isVisible());
    // The clock has moved on since the next due time was drawn, hence a lower bound one second
    // under the 30 s.
    EXPECT_GE(raidState().getEnemyTime(), clock->nowMs() + 29000);
    EXPECT_LE(raidState().getEnemyTime(), clock->nowMs() + 61000);
}

TEST_F(RaidTest, ADueTimeLeftAYearAheadByTheClockComesBackAndTheRaidComes)
{
    // The LL makes the product 64 bits wide: a year is 31,536,000,000 ms, too much for a 32-bit
    // int.
    raidState().setEnemyTime(clock->nowMs() + 365LL * 24 * 3600 * 1000);
    start();
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyStatus() == 1; }, 2.0)) << "the raid came";
    // Once the enemy is there, the same field holds its leaving time, at most 40 s ahead, so
    // nothing of the year may remain in it.
    EXPECT_LE(raidState().getEnemyTime(), clock->nowMs() + 40000);
}

TEST_F(RaidTest, TheFirstThrowComesOneSecondLaterThanTheThrowsAfterIt)
{
    // A range with equal bounds takes the chance out of the interval, so that the throws can be
    // timed to the frame. It is set before the scene starts.
    changeGameTable([](eng::ValueMap& game) { game["time_enemy_attack"] = Value("3-3"); });
    raidState().setEnemyTime(clock->nowMs() + 1000);
    start();
    // A share is a tenth of the peace, so with peace in store every throw changes the total, and
    // the loop below can detect it.
    progress().setPeaceCount(1000.0);
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyStatus() == 1; }, 2.0));
    const long long appeared = clock->nowMs();

    // The moments the shares are taken, from the enemy's appearance.
    std::vector<long long> throws;
    double taken = 0.0;
    // Three throws are due by about 4 + 3 + 3 = 10 s; the limit leaves two seconds to spare. The
    // result is not checked here because the count is asserted next.
    framesUntil(
        [&] {
            if (raidState().getEnemyAttackCountTotal() != taken) {
                taken = raidState().getEnemyAttackCountTotal();
                throws.push_back(clock->nowMs() - appeared);
            }
            return throws.size() == 3;
        },
        12.0);
    ASSERT_EQ(throws.size(), 3u);
    // Each throw comes on the first frame (of 16 or 17 ms) past its due time.
    EXPECT_GT(throws[0], 4000);
    EXPECT_LE(throws[0], 4017);
    for (size_t i = 1; i < throws.size(); ++i) {
        // The interval runs from the throw itself, not from its due time. A throw made at 4016 ms
        // makes the next one due at 7016; counted from 4000, the gap could fall short of 3000.
        EXPECT_GT(throws[i] - throws[i - 1], 3000) << "throw " << i;
        EXPECT_LE(throws[i] - throws[i - 1], 3017) << "throw " << i;
    }
}

TEST_F(RaidTest, AThrowDueInTheFrameTheEnemyLeavesIsThrownAndItLeavesOnTheNextFrame)
{
    start();
    raidUnderWay();
    progress().setPeaceCount(1000.0);
    clock->set(clock->nowMs()); // whole milliseconds: the next frame comes 16 ms on
    const long long nextFrame = clock->nowMs() + 16;
    // A time counts as reached only when the clock is past it. On the next frame the throw, due 1
    // ms earlier, is past, while the leaving time is merely equal and has to wait one frame more.
    raidState().setEnemyTime(nextFrame);
    raidState().setEnemyTime2(nextFrame - 1);

    frames(1);
    // Guards the 16 ms assumed above; with another step the two due times would not fall as
    // intended.
    ASSERT_EQ(clock->nowMs(), nextFrame);
    EXPECT_EQ(raidState().getEnemyStatus(), 1) << "it leaves only once its time is past";
    const double share = raidState().getEnemyAttackCountTotal();
    EXPECT_GT(share, 0.0) << "the throw due before it comes in this frame";

    frames(1);
    EXPECT_EQ(raidState().getEnemyStatus(), 2);
    const auto raids = history();
    ASSERT_EQ(raids.size(), 1u);
    // The share thrown on the last full frame must be in the record, so the throw has to be
    // counted before the raid is closed.
    EXPECT_DOUBLE_EQ(raids[0].damage, share);
}

TEST_F(RaidTest, WithoutAPositiveDamageDivisorABombTakesNothing)
{
    start();
    for (const char* divisor : {"0", "-4", "(none)"}) {
        SCOPED_TRACE(divisor);
        changeGameTable([&](eng::ValueMap& game) {
            // "(none)" is no number and must not reach std::stod; it stands for a table without
            // the entry.
            if (std::string(divisor) == "(none)") {
                game.erase("time_enemy_dam");
            } else {
                game["time_enemy_dam"] = Value(std::stod(divisor));
            }
        });
        // Peace is positive and both sums start at zero, so only the divisor can keep the share at
        // zero, and no case inherits a sum from the one before.
        progress().setPeaceCount(1000.0);
        raidState().setEnemyAttackCount(0.0);
        raidState().setEnemyAttackCountTotal(0.0);
        raid->calcDamage();
        EXPECT_EQ(raidState().getEnemyAttackCount(), 0.0);
        EXPECT_EQ(raidState().getEnemyAttackCountTotal(), 0.0);
    }
}

TEST_F(RaidTest, TheFirstBombToLandTakesEveryPendingShare)
{
    start();
    progress().setPeaceCount(1000.0);
    raid->calcDamage();
    raid->calcDamage();
    // Each call adds a tenth of 1000 and leaves the peace alone until a bomb lands. Had the first
    // call already taken its 100, the second would add 90 and the sum would be 190.
    EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 200.0);
    throwBombFrom(60, 210, -580);
    throwBombFrom(-60, 210, -580);
    ASSERT_EQ(bombsInFlight(), 2u);
    // Peace grows by a few a second meanwhile.
    ASSERT_TRUE(framesUntil([&] { return raidState().getEnemyAttackCount() == 0.0; }, 4.0));
    const double afterFirst = progress().getPeaceCount();
    // 1000 less both shares is 800; the tolerance of 10 is for what is produced during the flight.
    EXPECT_NEAR(afterFirst, 800.0, 10.0);
    ASSERT_TRUE(framesUntil([&] { return bombsInFlight() == 0; }, 4.0));
    EXPECT_GE(progress().getPeaceCount(), afterFirst) << "the second bomb takes nothing";
}

TEST_F(RaidTest, DuringAReplayBombsFlyButTakeNoPeace)
{
    start();
    progress().setGameMode(GameMode::Replay);
    progress().setPeaceCount(1000.0);
    raid->calcDamage();
    EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 100.0);
    // In a replay the pending share still grows, but the raid's total does not, so no damage from
    // it can enter the history.
    EXPECT_EQ(raidState().getEnemyAttackCountTotal(), 0.0);
    throwBombFrom(0, 210, -580);
    ASSERT_TRUE(framesUntil([&] { return bombsInFlight() == 0; }, 4.0));
    // The landing clears the pending share even though no peace is taken, so it cannot be charged
    // to a later bomb.
    EXPECT_EQ(raidState().getEnemyAttackCount(), 0.0);
    EXPECT_GE(progress().getPeaceCount(), 1000.0);
}

TEST_F(RaidTest, ATapChasesTheEnemyOffOnlyWhileItStandsWalksOrThrows)
{
    // put brings the enemy into the state to be tapped. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything and receive the enemy as their argument.
    struct Case {
        const char* what;
        void (*put)(EnemySprite&);
        bool masked;
        bool chased;
    };
    const Case cases[] = {
        {"standing", [](EnemySprite& e) { e.stop(); }, false, true},
        {"walking",
         [](EnemySprite& e) {
             e.move({200.f, 0.f, EnemySprite::kDepth}, 0.f);
         },
         false, true},
        {"throwing", [](EnemySprite& e) { e.throwAction(); }, false, true},
        {"fading in", [](EnemySprite& e) { e.appearanceAction(); }, false, false},
        {"running away", [](EnemySprite& e) { e.runawayAction(); }, false, false},
        {"standing, the tutorial's mask on", [](EnemySprite& e) { e.stop(); }, true, false},
    };
    start();
    hear(events::kChaseEnemy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets the raid up afresh, because a successful tap in the row before left the
        // enemy running away with status 2.
        raidUnderWay();
        c.put(*enemy());
        if (c.masked) progress().onButtonMask(Progress::eMaskEnemy);
        const int downBefore = playStatistics().getEnemyDown();
        // Counters and history add up over the rows of one scene, so each row compares
        // differences. history() returns at most five raids; the three chased rows stay below
        // that, but with more than five the size would stop growing.
        const size_t raidsBefore = history().size();
        const int heardBefore = heardCount(events::kChaseEnemy);
        tapNode(*enemy());
        EXPECT_EQ(heardCount(events::kChaseEnemy) - heardBefore, c.chased ? 1 : 0);
        EXPECT_EQ(playStatistics().getEnemyDown() - downBefore, c.chased ? 1 : 0);
        EXPECT_EQ(raidState().getEnemyStatus(), c.chased ? 2 : 1);
        ASSERT_EQ(history().size() - raidsBefore, c.chased ? 1u : 0u);
        if (c.chased) {
            EXPECT_EQ(history().back().kind, 2);
            EXPECT_EQ(enemy()->getStatus(), EnemySprite::eRunAway);
            // The value is 5 after each of the three chases, so it is set anew and not added up.
            EXPECT_EQ(adCounters().getReqAdInter(), 5);
        }
        // The mask would otherwise block the taps of any row added after the masked one.
        progress().offButtonMask(Progress::eMaskAll);
    }
}

TEST_F(RaidTest, TheEnemyNeverComesHomeToTheLastAreaOrAfterTheEnding)
{
    struct Case {
        int area;
        bool endingSeen;
    };
    // Area 5 could be raided, so only flag 5, the ending seen, keeps the enemy away there; areas 0
    // and 13 are refused with the flag off.
    for (const Case c : {Case{0, false}, Case{13, false}, Case{5, true}}) {
        SCOPED_TRACE(c.area);
        writeStartedGame(c.area);
        progress().setGameFlag(5, c.endingSeen ? 1 : 0);
        // The raid is already a second overdue, so it would come at once if it were allowed.
        // Without this the half second of frames below would prove nothing.
        raidState().setEnemyTime(clock->nowMs() - 1000);
        const int cameBefore = playStatistics().getEnemyIn();
        start();
        // Free play is set after the start, so the game mode cannot be what holds the raid back.
        progress().setGameMode(GameMode::FreePlay);
        frames(30);
        EXPECT_EQ(raidState().getEnemyStatus(), 0);
        EXPECT_EQ(playStatistics().getEnemyIn(), cameBefore);
        EXPECT_FALSE(enemy()->isVisible());
        eng::Director::getInstance()->reset();
    }
}

TEST_F(RaidTest, TheBattleResultSendsAPresentEnemyAwayAsARaidOnItsOwn)
{
    start();
    raidUnderWay();
    raidState().setEnemyAttackCountTotal(42.0);
    // The leaving time is still 600 s away, so only the change of mode can end the raid on the
    // next frame.
    progress().setGameMode(GameMode::BattleResult);
    frames(1);
    EXPECT_EQ(raidState().getEnemyStatus(), 2);
    const auto raids = history();
    ASSERT_EQ(raids.size(), 1u);
    // Kind 0 is a raid that ended by itself; a chase is recorded as 2.
    EXPECT_EQ(raids[0].kind, 0);
    EXPECT_EQ(raids[0].damage, 42.0);
}

TEST_F(RaidTest, TheTutorialRaidThrowsOnceThenStartsItsTalk)
{
    // With flag 4 off the tutorial raid is still to come; it must be cleared before the scene
    // starts and checks it.
    progress().setGameFlag(4, 0);
    progress().setPeaceCount(500.0);
    start();
    frames(1); // the tutorial check starts the raid in free play
    EXPECT_EQ(progress().getGameMode(), GameMode::TutorialRaid);
    EXPECT_TRUE(progress().isButtonMask(Progress::eMaskAll));
    EXPECT_EQ(playStatistics().getEnemyIn(), 1);
    frames(60);
    EXPECT_TRUE(enemy()->isVisible());

    // Four seconds after the first check the one throw is made and the raid is already recorded,
    // with kind 2 although nobody tapped. The talk must not have opened yet; it gets five seconds
    // more.
    frames(3 * 60);
    const auto raids = history();
    ASSERT_EQ(raids.size(), 1u);
    EXPECT_EQ(raids[0].kind, 2);
    EXPECT_NEAR(raids[0].damage, 50.0, 2.0) << "a tenth of the peace (and of 3 s of production)";
    EXPECT_EQ(find<TalkLayer>(), nullptr);

    frames(5 * 60);
    EXPECT_EQ(progress().getGameMode(), GameMode::Tutorial4);
    EXPECT_NE(find<TalkLayer>(), nullptr);
}

TEST_F(RaidTest, ARaidLeftRunningWhileAwayIsRecordedOnceBeforeTheRaidsOfTheAbsence)
{
    start();
    raidUnderWay();
    const long long leaving = clock->nowMs() + 10000;
    raidState().setEnemyTime(leaving);
    // A total unlike any share makes this raid recognisable as the first entry of the history.
    raidState().setEnemyAttackCountTotal(30.0);
    enemy()->throwAction(); // the player leaves as the enemy winds up
    progress().onWillEnterForeground();
    // The clock jumps six hours without frames in between, so the single frame after it has to
    // settle the old raid and those of the absence together.
    advanceMs(6LL * 3600 * 1000);
    frames(1);

    const auto raids = history();
    ASSERT_GE(raids.size(), 2u) << "six hours hold raids of the absence (every 60..180 min)";
    EXPECT_EQ(raids[0].kind, 0);
    EXPECT_EQ(raids[0].damage, 30.0);
    // The record carries the time the enemy was due to leave, in seconds, not the moment the
    // player came back.
    EXPECT_EQ(raids[0].timeSec, static_cast<int>(leaving / 1000));
    for (size_t i = 1; i < raids.size(); ++i)
        EXPECT_GE(raids[i].timeSec, raids[i - 1].timeSec);
    EXPECT_EQ(raidState().getEnemyAttackCountTotal(), 0.0);
    EXPECT_EQ(raidState().getEnemyStatus(), 0);
    // Every raid counted as come and ended, the one left running included.
    EXPECT_EQ(playStatistics().getEnemyIn(), playStatistics().getEnemyAttack());
    EXPECT_GT(raidState().getEnemyTime(), clock->nowMs());
    // A second and a half gives the throw that was being wound up time to release its bomb, if it
    // had not been cancelled.
    frames(90);
    EXPECT_FALSE(enemy()->isVisible());
    EXPECT_EQ(bombsInFlight(), 0u) << "no bomb out of a raid that is over";
}

TEST_F(RaidTest, TheRaidsTalkResumedAfterARestartFindsTheEnemyOnTheField)
{
    // Flags and mode are stored before the start, as a restarted game would find them. No raid is
    // set up here, so the scene itself must put the enemy back for the talk.
    progress().setGameFlag(3, 1);
    progress().setGameFlag(4, 0);
    progress().setGameMode(GameMode::Tutorial4); // the game went down during the raid's talk
    start();
    EXPECT_EQ(progress().getGameMode(), GameMode::Tutorial4);
    EXPECT_NE(find<TalkLayer>(), nullptr);
    frames(60);
    EXPECT_TRUE(enemy()->isVisible());
    EXPECT_EQ(enemy()->getStatus(), EnemySprite::eStand) << "it can be tapped away again";
}

} // namespace
