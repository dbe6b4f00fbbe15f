// The final battle of the story and the ending screens: how long each runs, what a
// tap does, and what they tell the story when they are done.

#include "BattleFixture.h"
#include "battle/BattleEndingLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/Progress.h"
#include "story/EndingLayer.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

namespace {

using fixture::BattleTest;

// The point is tapped by finger 0; the test for several fingers adds a second touch 40 to the
// right of it.
const eng::Vec2 kOnTheField(320.f, 300.f);
// The cut-in, then the tapping window of six seconds.
constexpr double kCutinSeconds = 1.5;
constexpr double kTappingSeconds = 6.0;
// The thirteen pictures of the closing animation, start to end.
constexpr double kClosingSeconds = 12.1;

class FinalBattleTest : public BattleTest {
protected:
    // The listener is in place before the start event goes out, so not even an early finish can be
    // missed. The result is null when the event opened no layer, so each test asserts on it first.
    // Once the battle is over, tests look for the layer with find() instead of using this pointer.
    BattleEndingLayer* openFinalBattle()
    {
        start();
        hear(events::kBattleFinished);
        broadcast(events::kStartBattle, "ending");
        return find<BattleEndingLayer>();
    }
};

TEST_F(FinalBattleTest, WithoutATapItEndsAfterTheWindowWithNoAnimationAndTheFortStands)
{
    BattleEndingLayer* battle = openFinalBattle();
    ASSERT_NE(battle, nullptr);
    const double fort = progress().getAreaFortHp();
    // 1.5 + 6.0 - 0.2 is 7.3 s, or 438 frames, without a finish. The wait after it allows 30
    // frames more, so the end must fall between 7.3 and 7.8 s.
    seconds(kCutinSeconds + kTappingSeconds - 0.2);
    EXPECT_EQ(heardCount(events::kBattleFinished), 0);
    ASSERT_TRUE(framesUntil([&] { return heardCount(events::kBattleFinished) == 1; }, 0.5));
    // The payload tells the outcomes apart: 0 here, 2 after a battle with taps. hear() stores -1
    // for an event without an int, so a missing payload fails as well.
    EXPECT_EQ(heardInts.back(), 0);
    EXPECT_EQ(find<BattleEndingLayer>(), nullptr);
    EXPECT_EQ(progress().getAreaFortHp(), fort);
    // The closing tune starts with the animation, so its absence shows that the animation was
    // skipped.
    EXPECT_NE(SoundManager::getInstance()->getCurrentBGM(), "bgm_ED_ani.mp3");
}

TEST_F(FinalBattleTest, OneTapBreaksTheFortAndEarnsTheClosingAnimation)
{
    BattleEndingLayer* battle = openFinalBattle();
    ASSERT_NE(battle, nullptr);
    tap(kOnTheField);
    EXPECT_EQ(battle->getTaps(), 0) << "no taps during the cut-in";
    // Waiting for the state, not for a fixed time, puts the next taps inside the window even if
    // the cut-in ends a frame early or late.
    ASSERT_TRUE(framesUntil([&] { return battle->isTapping(); }, kCutinSeconds + 0.2));
    // Peace is read right before the taps and compared exactly after them, with no frames stepped
    // here in between that could add production.
    const double peace = progress().getPeaceCount();
    tap(kOnTheField);
    tap(kOnTheField + eng::Vec2(40.f, 0.f), 1);
    EXPECT_EQ(battle->getTaps(), 2) << "every finger counts";
    EXPECT_EQ(progress().getAreaFortHp(), 0.0);
    EXPECT_EQ(progress().getPeaceCount(), peace);

    ASSERT_TRUE(framesUntil([&] { return !battle->isTapping(); }, kTappingSeconds + 0.2));
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), "bgm_ED_ani.mp3");
    // Counted from the end of the tapping: nothing for 11.8 s, then the finish within 0.6 s more,
    // which brackets the 12.1 s of the animation.
    seconds(kClosingSeconds - 0.3);
    EXPECT_EQ(heardCount(events::kBattleFinished), 0);
    ASSERT_TRUE(framesUntil([&] { return heardCount(events::kBattleFinished) == 1; }, 0.6));
    EXPECT_EQ(heardInts.back(), 2);
    EXPECT_EQ(find<BattleEndingLayer>(), nullptr);
}

TEST_F(FinalBattleTest, ClosingDuringTheAnimationRemovesItWithoutAWord)
{
    BattleEndingLayer* battle = openFinalBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(framesUntil([&] { return battle->isTapping(); }, kCutinSeconds + 0.2));
    tap(kOnTheField);
    // The window takes six seconds, so the close comes about two seconds into the animation, with
    // some ten still to run.
    seconds(kTappingSeconds + 2.0);
    broadcast(events::kCloseAll);
    EXPECT_EQ(find<BattleEndingLayer>(), nullptr);
    // A whole animation's length passes after the close, so a finish left scheduled by the removed
    // layer would be heard here.
    seconds(kClosingSeconds);
    EXPECT_EQ(heardCount(events::kBattleFinished), 0);
}

TEST_F(FinalBattleTest, TheEndingScreensRunTheirWholeSequenceThenTellTheTalk)
{
    struct Case {
        int kind;
        double seconds;
        int modeAfter;
    };
    for (const Case c : {Case{0, 30.0, 11}, Case{1, 12.0, 1}}) {
        SCOPED_TRACE(c.kind);
        // Opening an ending screen changes the game mode, so each case starts from a newly written
        // game and a scene of its own.
        writeStartedGame();
        start();
        hear(story::kEndScript);
        EndingLayer* ending = EndingLayer::create(c.kind);
        ASSERT_NE(ending, nullptr);
        scene->addChild(ending);
        EXPECT_EQ(toStored(progress().getGameMode()), c.modeAfter);
        // For kind 0 this is silence up to 29.9 s, then exactly one event by 30.1 s. The mode,
        // checked above, has to change as the screen opens, not when it ends.
        seconds(c.seconds - 0.1);
        EXPECT_EQ(heardCount(story::kEndScript), 0);
        seconds(0.2);
        EXPECT_EQ(heardCount(story::kEndScript), 1);
        EXPECT_EQ(find<EndingLayer>(), nullptr);
        // Both cases expect a count of exactly one, so the record of the first must not carry
        // over.
        heard.clear();
        eng::Director::getInstance()->reset();
    }
}

TEST_F(FinalBattleTest, TheEndingPicturesFillTheScreenOfEitherClass)
{
    // Drawn for the tall screen, they fill the short one too (its top and bottom
    // strips fall away) instead of standing between black bands.
    for (const float height : {1136.f, 960.f}) {
        SCOPED_TRACE(height);
        // The size is set before the scene starts, because the layers are laid out for the
        // resolution they find.
        eng::Director::getInstance()->setDesignResolutionSize(640, height);
        writeStartedGame();
        start();
        EndingLayer* ending = EndingLayer::create(0);
        ASSERT_NE(ending, nullptr);
        scene->addChild(ending);
        int pictures = 0;
        for (eng::Node* child : ending->getChildren()) {
            auto* picture = dynamic_cast<eng::Sprite*>(child);
            // Only full-screen pictures are measured; other children are passed over. The count of
            // three after the loop keeps the test from succeeding with nothing measured.
            if (!picture || picture->getContentSize().height != 1136.f) continue;
            ++pictures;
            // On the 960 screen a picture of 1136 drawn unscaled and centred would span -88 to
            // 1048, which covers both edges.
            const eng::Rect box = picture->getBoundingBox();
            EXPECT_LE(box.getMinX(), 0.f);
            EXPECT_GE(box.getMaxX(), 640.f);
            EXPECT_LE(box.getMinY(), 0.f);
            EXPECT_GE(box.getMaxY(), height);
        }
        EXPECT_EQ(pictures, 3);
        eng::Director::getInstance()->reset();
    }
    // The director is shared by the whole test program, so the tall resolution is put back for the
    // tests that follow.
    eng::Director::getInstance()->setDesignResolutionSize(640, 1136);
}

} // namespace
