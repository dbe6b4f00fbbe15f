/*
 * Feeds a status layer that has no scene of its own with the gauge broadcasts of the game, then
 * reads its labels, bars and sprites. Most checks need no call on the layer: a broadcast goes out
 * and the display is expected to have changed when it returns, with no frame run between. The area
 * check differs, as it writes the progress and the inventory first and then asks the layer to
 * update. One layer serves a whole test, so what an earlier broadcast left behind is still there
 * for the next.
 */
#include "main/StatusLayer.h"

#include "MainSceneFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "state/Inventory.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

namespace {

using eng::Value;
using fixture::MainSceneTest;

class StatusLayerTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        status = StatusLayer::create();
        ASSERT_NE(status, nullptr);
        // No parent node holds the layer, so the test keeps its own reference until TearDown gives
        // it back.
        status->retain();
    }
    void TearDown() override
    {
        // The layer goes before the base fixture takes down what was set up ahead of it.
        status->release();
        MainSceneTest::TearDown();
    }

    // Compares frame pointers, not names, so it holds only for a sprite that shows the very frame
    // kept in the shared cache.
    static bool shows(const eng::Sprite* sprite, const char* frame)
    {
        return sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    StatusLayer* status = nullptr;
};

TEST_F(StatusLayerTest, MotivationPicksTheLevelPicturesAndTheFill)
{
    struct Case {
        int value;
        const char* frame;
        const char* fill;
        float percent;
    };
    // The hundreds pick the picture, from E at 0 to A at 400, and the remainder is the fill: 250
    // gives C at 50 percent. 500 is drawn as 499, or it would ask for a sixth picture.
    // Neighbouring rows lie in different bands, so the pictures have to change each time.
    const Case cases[] = {
        {499, "gage_A01.png", "gage_A02.png", 99.f}, {100, "gage_D01.png", "gage_D02.png", 0.f},
        {500, "gage_A01.png", "gage_A02.png", 99.f}, {42, "gage_E01.png", "gage_E02.png", 42.f},
        {250, "gage_C01.png", "gage_C02.png", 50.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        GameBroadcasts::updateMotivationGauge(c.value);
        EXPECT_TRUE(shows(status->getMotivationFrame(), c.frame));
        EXPECT_TRUE(shows(status->getMotivationFill()->getSprite(), c.fill));
        EXPECT_FLOAT_EQ(status->getMotivationFill()->getPercentage(), c.percent);
    }
}

TEST_F(StatusLayerTest, TextsOfTheDisplays)
{
    struct Case {
        void (*send)();
        eng::Label* (StatusLayer::*label)() const;
        const char* text;
    };
    // Minutes run on past the hour (3600 s is 60:00), fractions are dropped, and peace stops at
    // fifteen nines. A small rate has two decimals, a large one none, and the bonus is added to
    // 100 percent. Vitality above its maximum is drawn at the maximum.
    const Case cases[] = {
        {[] { GameBroadcasts::updateRecoveryGauge(0); }, &StatusLayer::getRecoveryLabel, "T:txt_recovery 0:00"},
        {[] { GameBroadcasts::updateRecoveryGauge(59); }, &StatusLayer::getRecoveryLabel, "T:txt_recovery 0:59"},
        {[] { GameBroadcasts::updateRecoveryGauge(3600); }, &StatusLayer::getRecoveryLabel, "T:txt_recovery 60:00"},
        {[] { GameBroadcasts::updateRecoveryGauge(125); }, &StatusLayer::getRecoveryLabel, "T:txt_recovery 2:05"},
        {[] { GameBroadcasts::updatePeaceGauge(1e16); }, &StatusLayer::getPeaceLabel, "999,999,999,999,999"},
        {[] { GameBroadcasts::updatePeaceGauge(1234567.9); }, &StatusLayer::getPeaceLabel, "1,234,567"},
        {[] { GameBroadcasts::updatePeaceGaugeSec(2.5, 0.0); }, &StatusLayer::getRateLabel, "2.50/秒 100%"},
        {[] { GameBroadcasts::updatePeaceGaugeSec(1234.5, 50.0); }, &StatusLayer::getRateLabel, "1,234/秒 150%"},
        {[] { GameBroadcasts::updateVitalityGauge(12, 1000); }, &StatusLayer::getVitalityLabel,
         "T:txt_vitality 12/1,000"},
        {[] { GameBroadcasts::updateVitalityGauge(7, 5); }, &StatusLayer::getVitalityLabel, "T:txt_vitality 5/5"},
        {[] { GameBroadcasts::updateEnemyGauge(1500.7, 3000.0); }, &StatusLayer::getFortLabel,
         "T:txt_rest_gauge 1,500/3,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.send();
        EXPECT_EQ((status->*c.label)()->getString(), c.text);
    }
    // The fort row was sent last, so the bar still holds it: about 50.02 percent, with the
    // fraction that the label drops.
    EXPECT_FLOAT_EQ(status->getFortBar()->getPercentage(), static_cast<float>(100.0 / 3000.0 * 1500.7));
}

TEST_F(StatusLayerTest, PartialAndEmptyPayloadsChangeOnlyWhatTheyCarry)
{
    GameBroadcasts::updateVitalityGauge(3, 5);
    // Only the maximum is sent, so the 3 must come from the broadcast before.
    broadcast(events::kVitalityGauge, eng::ValueMap{{events::kKeyVitalityMax, Value(8)}});
    EXPECT_EQ(status->getVitalityLabel()->getString(), "T:txt_vitality 3/8");
    broadcast(events::kVitalityGauge);
    broadcast(events::kVitalityGauge, eng::ValueMap{});
    EXPECT_EQ(status->getVitalityLabel()->getString(), "T:txt_vitality 3/8");

    // A maximum of zero must give an empty bar, not a division by zero.
    GameBroadcasts::updateEnemyGauge(10.0, 0.0);
    EXPECT_FLOAT_EQ(status->getFortBar()->getPercentage(), 0.f);
}

TEST_F(StatusLayerTest, TheRateTurnsRedWhileThePostingBonusRuns)
{
    GameBroadcasts::updatePeaceGaugeSec(2.0, 0.0);
    EXPECT_EQ(status->getRateLabel()->getTextColor(), eng::Color4B(87, 62, 28, 255));
    postingTimers().resetTwitterAmp();
    GameBroadcasts::updatePeaceGaugeSec(2.0, 50.0);
    EXPECT_EQ(status->getRateLabel()->getTextColor(), eng::Color4B(255, 0, 0, 255));
}

TEST_F(StatusLayerTest, AreaDecidesWhichGaugesAndCharactersShow)
{
    struct Case {
        int area;
        int cleared;
        int guardCharges;
        bool gauges;
        bool chara;
        bool guard;
        int guardPattern;
    };
    // Area 12 hides the gauges and the main character until the clear flag is set, and its guard
    // then changes from pattern 1 to 0. Area 13 shows nothing even with charges left, and area 5
    // shows the guard only while a charge remains.
    const Case cases[] = {
        {12, 0, 3, false, false, true, 1}, {12, 1, 3, true, true, true, 0}, {13, 0, 3, false, false, false, 0},
        {0, 0, 3, true, false, false, 0},  {5, 0, 0, true, true, false, 0}, {5, 0, 1, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area * 10 + c.cleared);
        progress().setNowAreaNumber(c.area);
        progress().setGameFlag(5, c.cleared);
        inventory().setItemUse(ItemKind::Guard, c.guardCharges);
        status->updateArea();
        EXPECT_EQ(status->getGaugeGroup()->isVisible(), c.gauges);
        EXPECT_EQ(status->isMainCharaShown(), c.chara);
        EXPECT_EQ(status->isGuardShown(), c.guard);
        // In rows without a guard the expected pattern is only a filler.
        if (c.guard) {
            EXPECT_EQ(status->getGuardPattern(), c.guardPattern);
        }
    }
}

TEST_F(StatusLayerTest, IdlePatternFollowsVitality)
{
    // The pairs sit on both sides of each edge: up to 20 is pattern 1, 21 to 70 is 0, and 71 is 2.
    const std::pair<int, int> cases[] = {{0, 1}, {20, 1}, {21, 0}, {70, 0}, {71, 2}};
    for (auto [vitality, pattern] : cases)
        EXPECT_EQ(StatusLayer::idlePatternFor(vitality), pattern) << vitality;
}

} // namespace
