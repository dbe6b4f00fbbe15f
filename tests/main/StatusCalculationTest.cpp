#include "MainSceneFixture.h"
#include "engine/scene/Label.h"
#include "main/StatusLayer.h"
#include "state/GameData.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/NumberSprite.h"

namespace {

using fixture::MainSceneTest;

class StatusCalculationTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        scene = startScene();
        ASSERT_NE(scene, nullptr);
        status = scene->getStatusLayer();
        ASSERT_NE(status, nullptr);
    }

    MainGameScene* scene = nullptr;
    StatusLayer* status = nullptr;
};

// Area 1 at level 1 makes 2 peace a second in the test tables, with no bonus.
constexpr double kRate = 2.0;

TEST_F(StatusCalculationTest, TheHudShowsTheStoredValuesFromTheStart)
{
    EXPECT_EQ(status->getPeaceLabel()->getString(), "100");
    EXPECT_EQ(status->getRateLabel()->getString(), "2.00/秒 100%");
    EXPECT_EQ(status->getVitalityLabel()->getString(), "T:txt_vitality 5/5");
    EXPECT_EQ(status->getRecoveryLabel()->getString(), "T:txt_recovery 0:00");
    EXPECT_EQ(status->getFortLabel()->getString(), "T:txt_rest_gauge 2,000/2,000");
}

TEST_F(StatusCalculationTest, PeaceIsCreditedOnlyInStepsLongerThanATick)
{
    const double start = progress().getPeaceCount();
    const double totalStart = progress().getPeaceTotal();
    const long long base = progress().getPeaceTime();
    for (int step = 0; step < 5; ++step) {
        advanceMs(25); // 125 ms in all: not yet more than a tick
        scene->calcStatus();
    }
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), start);
    EXPECT_EQ(progress().getPeaceTime(), base);

    advanceMs(5);
    scene->calcStatus();
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), start + 0.130 * kRate);
    EXPECT_DOUBLE_EQ(progress().getPeaceTotal(), totalStart + 0.130 * kRate);
    EXPECT_EQ(progress().getPeaceTime(), base + 130);
    EXPECT_EQ(status->getPeaceLabel()->getString(), "100");
    EXPECT_EQ(status->getRateLabel()->getString(), "2.00/秒 100%");
}

TEST_F(StatusCalculationTest, AClockSetBackCreditsNothingAndBringsTheBasesBackToIt)
{
    progress().setVitalityGauge(3);
    const long long now = clock->nowMs() - 3600000;
    clock->set(now);
    const double peace = progress().getPeaceCount();
    scene->calcStatus();
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), peace);
    EXPECT_EQ(progress().getPeaceTime(), now);
    EXPECT_EQ(progress().getVitalityTime(), now);
    EXPECT_EQ(progress().getVitalityGauge(), 3);
    // The countdown shows at most a full refill (2 points of 60 s), never the hour.
    EXPECT_EQ(status->getRecoveryLabel()->getString(), "T:txt_recovery 2:00");
}

TEST_F(StatusCalculationTest, TimeBasesLeftAheadByAClockSetForwardComeBackToNow)
{
    // Vitality tapped away with the clock a year ahead, then an hour at the right time.
    const long long now = clock->nowMs();
    const long long yearAhead = now + 365LL * 24 * 3600 * 1000;
    progress().setVitalityGauge(0);
    progress().setVitalityTime(yearAhead);
    progress().setMotivationGauge(200);
    progress().setMotivationTime(yearAhead);
    progress().setPeaceTime(yearAhead);
    const double peace = progress().getPeaceCount();
    scene->calcStatus();
    EXPECT_EQ(progress().getVitalityTime(), now);
    EXPECT_EQ(progress().getMotivationTime(), now);
    EXPECT_EQ(progress().getPeaceTime(), now);
    advanceMs(3600000);
    scene->calcStatus();
    EXPECT_EQ(progress().getVitalityGauge(), gameData().getVitalityGaugeMax()) << "an hour refills the gauge";
    EXPECT_LT(progress().getMotivationGauge(), 200);
    EXPECT_GT(progress().getPeaceCount(), peace);
}

TEST_F(StatusCalculationTest, VitalityRefillsByWholePeriodsAndKeepsTheRest)
{
    struct Case {
        int vitality;
        long long elapsedMs;
        int expected;
        long long baseBehindMs; // how far the new base lies behind now
        const char* hud;
    };
    // The refill broadcasts the raw sum; the HUD draws it at the maximum.
    const Case cases[] = {
        {2, 150000, 4, 30000, "T:txt_vitality 4/5"}, // two periods of 60 s, 30 s toward the next
        {5, 150000, 5, 30000, "T:txt_vitality 5/5"}, // full: the base still moves by whole periods
        {4, 600000, 5, 0, "T:txt_vitality 5/5"},     // ten points due, the gauge stops at its maximum
        {1, 60000, 1, 60000, "T:txt_vitality 1/5"},  // exactly one period is not yet more than one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        progress().setVitalityGauge(c.vitality);
        progress().setVitalityTime(clock->nowMs() - c.elapsedMs);
        scene->calcStatus();
        EXPECT_EQ(progress().getVitalityGauge(), c.expected);
        EXPECT_EQ(clock->nowMs() - progress().getVitalityTime(), c.baseBehindMs);
        EXPECT_EQ(status->getVitalityLabel()->getString(), c.hud);
    }
}

TEST_F(StatusCalculationTest, MotivationDecaysAtTheRateOfItsBandAndStopsAtZero)
{
    struct Case {
        int motivation;
        long long elapsedMs;
        int expected;
        long long baseBehindMs;
    };
    // Points last 5.0, 4.0, 3.0, 2.0 and 1.0 s in the bands 0 … 4 of the tables.
    const Case cases[] = {
        {210, 9500, 207, 500},  // band 2: three points of 3 s
        {101, 20000, 96, 0},    // band 1's period for the whole step, into band 0
        {499, 1000, 499, 1000}, // one period exactly: nothing yet
        {3, 3600000, 0, 0},     // an hour away: never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motivation);
        progress().setMotivationGauge(c.motivation);
        progress().setMotivationTime(clock->nowMs() - c.elapsedMs);
        scene->calcStatus();
        EXPECT_EQ(progress().getMotivationGauge(), c.expected);
        EXPECT_EQ(clock->nowMs() - progress().getMotivationTime(), c.baseBehindMs);
    }
}

TEST_F(StatusCalculationTest, RecoveryCountdownIsTheTimeToAFullGaugeAndNeverNegative)
{
    progress().setVitalityGauge(3);
    progress().setVitalityTime(clock->nowMs() - 30000);
    scene->calcStatus();
    EXPECT_EQ(status->getRecoveryLabel()->getString(), "T:txt_recovery 1:30");

    progress().setVitalityGauge(5);
    progress().setVitalityTime(clock->nowMs() - 59000);
    scene->calcStatus();
    EXPECT_EQ(status->getRecoveryLabel()->getString(), "T:txt_recovery 0:00");
}

TEST_F(StatusCalculationTest, TappingThePrincessSpendsVitalityForMotivation)
{
    progress().setVitalityGauge(0);
    progress().setMotivationGauge(10);
    broadcast(events::kPrincessTapped);
    EXPECT_EQ(progress().getVitalityGauge(), 0);
    EXPECT_EQ(progress().getMotivationGauge(), 10);

    progress().setVitalityGauge(3);
    progress().setMotivationGauge(490);
    progress().setVitalityTime(clock->nowMs() - 50000);
    broadcast(events::kPrincessTapped);
    EXPECT_EQ(progress().getVitalityGauge(), 2);
    EXPECT_EQ(progress().getMotivationGauge(), 499);
    EXPECT_EQ(progress().getVitalityTime(), clock->nowMs());
    EXPECT_EQ(progress().getMotivationTime(), clock->nowMs());
    EXPECT_EQ(status->getVitalityLabel()->getString(), "T:txt_vitality 2/5");
}

TEST_F(StatusCalculationTest, ATapThatRaisesMotivationShowsItsRiseWhereTheFingerWas)
{
    const auto marks = [this] {
        std::vector<NumberSprite*> found;
        for (eng::Node* child : scene->getChildren())
            if (auto* mark = dynamic_cast<NumberSprite*>(child)) found.push_back(mark);
        return found;
    };
    const eng::ValueMap at{{events::kKeyPosX, eng::Value(300.f)}, {events::kKeyPosY, eng::Value(400.f)}};
    progress().setMotivationGauge(10);
    broadcast(events::kPrincessTapped, at);
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0]->getLabel()->getString(), "+20%") << "the table's twenty points, a percent each";
    EXPECT_EQ(marks()[0]->getLabel()->getPosition(), eng::Vec2(300, 400));
    EXPECT_EQ(playStatistics().getTapCount(), 1) << "counted for the run's summary";

    progress().setMotivationGauge(498);
    broadcast(events::kPrincessTapped, at);
    EXPECT_EQ(marks().back()->getLabel()->getString(), "+1%") << "only what fits under the top";
    const size_t before = marks().size();
    broadcast(events::kPrincessTapped, at);
    EXPECT_EQ(marks().size(), before) << "a full gauge rises no more";
    frames(120);
    EXPECT_TRUE(marks().empty()) << "the marks leave by themselves";
}

TEST_F(StatusCalculationTest, FramesRunTheCalculationAndTheSaveTimer)
{
    const double start = progress().getPeaceCount();
    frames(660); // eleven seconds
    EXPECT_NEAR(progress().getPeaceCount(), start + 11.0 * kRate, 0.15 * kRate);
    // The 10 s timer wrote the store: the peace on disk is the grown one.
    StorageManager::getInstance()->flush();
    const auto doubles = eng::plist::readFile(saves + StorageManager::kDoubleFile);
    ASSERT_TRUE(doubles.count("SSDFA566"));
    EXPECT_GT(doubles.at("SSDFA566").asDouble(), start + 9.0 * kRate);
}

// A laptop asleep with the game open: the gap between two frames is time away.
TEST_F(StatusCalculationTest, AGapBetweenFramesIsSettledAsTimeAway)
{
    progress().setGameFlag(4, 0); // no raids yet, so the whole gap earns the away rate
    scene->calcStatus();
    const double start = progress().getPeaceCount();
    const long long gapMs = 10LL * 365 * 24 * 3600 * 1000;
    advanceMs(gapMs);
    scene->calcStatus();
    EXPECT_NEAR(progress().getPeaceCount(), start + gapMs / 1000.0 * productionRules().getCalcSecCountBack(), 1.0);
    EXPECT_LT(progress().getPeaceCount(), start + gapMs / 1000.0 * kRate / 2) << "not at the playing rate";
    EXPECT_FALSE(progress().isWillEnterForeground());

    // Gaps of a few seconds are frames that came late and count as play.
    const double before = progress().getPeaceCount();
    advanceMs(MainGameScene::kFrameGapMs);
    scene->calcStatus();
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), before + MainGameScene::kFrameGapMs / 1000.0 * kRate);
}

// Leaving and coming back twice a second loses no more than the frames spent away:
// what was played since the last credit still earns the playing rate.
TEST_F(StatusCalculationTest, ShortStaysInTheBackgroundKeepThePlayedTimeAtThePlayingRate)
{
    progress().setGameFlag(4, 0);
    frames(600);
    const double start = progress().getPeaceCount();
    for (int cycle = 0; cycle < 120; ++cycle) {
        frames(30);
        progress().onWillEnterForeground(); // back from a stay that took no time
    }
    // Only the frame after each return counts as away (120 frames at a tenth of
    // the rate); dropping what was played since the last tick would cost four
    // times that.
    const double frameAway = 120 * MainSceneTest::kFrameSeconds * (kRate - productionRules().getCalcSecCountBack());
    EXPECT_NEAR(progress().getPeaceCount(), start + 60.0 * kRate - frameAway, 0.5);
}

} // namespace
