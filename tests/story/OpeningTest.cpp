// The opening's picture book and cut-in: which arrows and start button a page
// shows, the page sound, the analytics of the arrows and the start, and the
// stages that follow one another.
#include "StoryFixture.h"
#include "app/OpeningScene.h"
#include "engine/ui/Button.h"
#include "story/CutinLayer.h"
#include "story/OpeningLayer.h"
#include "story/TalkLayer.h"
#include "support/RecordingHost.h"
#include "widgets/CustomPageView.h"
#include "widgets/StoryEvents.h"

#include <algorithm>

namespace {

using storytest::StoryTest;

class OpeningTest : public StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        host = fixture::installRecordingHost();
    }
    void TearDown() override
    {
        // The host is taken out before the base class tears down, so that nothing reports to it
        // after the test.
        NativeLink::setHost(nullptr);
        StoryTest::TearDown();
    }

    OpeningLayer* openBook()
    {
        auto* book = OpeningLayer::create();
        // The fatal ASSERT_NE cannot be used here, since it returns without a value and this
        // method returns the book.
        EXPECT_NE(book, nullptr);
        scene->addChild(book);
        frames(1);
        return book;
    }

    void press(eng::ui::Button* button)
    {
        // A button's position is given in its parent's space, so the parent has to convert it for
        // the tap.
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        seconds(0.6); // the slide to the page and the fades
    }

    void swipe(float fromX, float toX)
    {
        dispatcher()->dispatchTouch(eng::TouchPhase::Began, 2, {fromX, 500.f});
        // The finger moves in ten steps with a frame for each, so the page view sees a drag and
        // not a jump. From 500 to 200 that is 30 points a frame. The second afterwards lets the
        // page settle.
        for (int i = 1; i <= 10; ++i) {
            frames(1);
            dispatcher()->dispatchTouch(eng::TouchPhase::Moved, 2, {fromX + (toX - fromX) * i / 10.f, 500.f});
        }
        dispatcher()->dispatchTouch(eng::TouchPhase::Ended, 2, {toX, 500.f});
        seconds(1.0);
    }

    int pageSounds() const
    {
        // The log of effects grows over the whole test, so a test compares totals. The comparison
        // adds 1 for each match.
        int count = 0;
        for (const auto& effect : audio->effects())
            count += effect.path == "Sounds/se/se_op_page.mp3";
        return count;
    }

    int reported(int event) const
    {
        // In these tests 5 comes from the right arrow of the first page and 6 from the start
        // button. Like the sounds, the count is a total since the start of the test.
        return static_cast<int>(std::count(host->events.begin(), host->events.end(), event));
    }

    std::shared_ptr<fixture::RecordingHost> host;
};

TEST_F(OpeningTest, ArrowsAndTheStartButtonFollowThePage)
{
    OpeningLayer* book = openBook();
    EXPECT_FALSE(book->getLeftButton()->isVisible());
    EXPECT_TRUE(book->getRightButton()->isVisible());
    EXPECT_EQ(book->getPageView()->getPageCount(), 3u);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), "bgm_opening.mp3");

    press(book->getRightButton());
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(reported(5), 1);
    EXPECT_TRUE(book->getLeftButton()->isVisible() && book->getRightButton()->isVisible());
    // Between the first and the last page the start button is hidden by its opacity, while the
    // arrows are switched by visibility.
    EXPECT_EQ(book->getStartButton()->getOpacity(), 0);
    EXPECT_EQ(pageSounds(), 1);

    swipe(500.f, 200.f); // to the last page by finger
    EXPECT_EQ(book->getCurrentPage(), 2);
    EXPECT_FALSE(book->getRightButton()->isVisible());
    EXPECT_EQ(book->getStartButton()->getOpacity(), 255) << "faded in";
    EXPECT_EQ(pageSounds(), 2);
    EXPECT_EQ(reported(5), 1) << "only the first page's right arrow reports";

    press(book->getLeftButton());
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(book->getStartButton()->getOpacity(), 0) << "transparent again between the ends";
    press(book->getLeftButton());
    EXPECT_FALSE(book->getLeftButton()->isVisible());
    press(book->getRightButton());
    EXPECT_EQ(reported(5), 2) << "every return to the first page reports again";
    // One sound for each turn: right, swipe, left, left and right make five.
    EXPECT_EQ(pageSounds(), 5);
}

TEST_F(OpeningTest, TheStartButtonFadesTheBookAndAnnouncesIt)
{
    auto& finished = record(story::kTalkFinished);
    OpeningLayer* book = openBook();
    press(book->getRightButton());
    press(book->getRightButton());
    // The book removes itself from the scene after its fade. Without this reference it could be
    // gone before the checks below read it.
    book->retain();
    press(book->getStartButton());
    EXPECT_EQ(reported(6), 1);
    EXPECT_EQ(book->getPageCount(), -1);
    EXPECT_FALSE(book->getStartButton()->isEnabled());
    EXPECT_EQ(finished, std::vector<std::string>{"OpeningLayer"});
    EXPECT_EQ(book->getParent(), nullptr);
    book->release();
}

TEST_F(OpeningTest, AfterStartPageTurnsStillSoundButChangeNoButton)
{
    OpeningLayer* book = openBook();
    press(book->getRightButton());
    press(book->getRightButton());
    // press() would wait 0.6 seconds, long enough for the book to fade and leave the scene. A bare
    // tap keeps it there, so that a page can still be turned during the fade.
    tap(book->getStartButton()->getParent()->convertToWorldSpace(book->getStartButton()->getPosition()));
    const int sounds = pageSounds();
    book->getPageView()->scrollToPage(1);
    seconds(0.3);
    EXPECT_EQ(pageSounds(), sounds + 1);
    EXPECT_FALSE(book->getLeftButton()->isVisible() && book->getRightButton()->isVisible());
    EXPECT_NE(book->getStartButton()->getOpacity(), 255);
}

TEST_F(OpeningTest, ASinglePageIsFirstAndLast)
{
    changeOpening({"ひとつだけ"});
    OpeningLayer* book = openBook();
    EXPECT_EQ(book->getStartButton()->getOpacity(), 255);
    EXPECT_TRUE(book->getStartButton()->isVisible());
    EXPECT_FALSE(book->getLeftButton()->isVisible());
    // On a single page the rule for the first page decides the arrows, so the right one stays
    // although no page follows.
    EXPECT_TRUE(book->getRightButton()->isVisible());
    press(book->getRightButton());
    // The press reports to the analytics as on any first page, but the page does not turn and so
    // makes no sound.
    EXPECT_EQ(book->getCurrentPage(), 0);
    EXPECT_EQ(reported(5), 1);
    EXPECT_EQ(pageSounds(), 0);
}

TEST_F(OpeningTest, TheCutinSlidesThreePicturesInAndEndsAfterSixAndAHalfSeconds)
{
    auto& finished = record(story::kTalkFinished);
    auto* cutin = CutinLayer::create("Opening");
    ASSERT_NE(cutin, nullptr);
    scene->addChild(cutin);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), "bgm_op_animation.mp3");
    auto x = [cutin](int n) { return cutin->getPicture(n)->getPositionX(); };
    EXPECT_LT(x(1), 0.f);
    EXPECT_GT(x(2), 640.f);
    // The pictures are checked at 1.35, 2.35 and 3.35 seconds, each at its resting place of x 320.
    // Picture 1 comes from the left and picture 2 from the right.
    seconds(1.35);
    EXPECT_FLOAT_EQ(x(1), 320.f);
    EXPECT_GT(x(2), 640.f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(x(2), 320.f);
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_op_eat.mp3");
    seconds(1.0);
    EXPECT_FLOAT_EQ(x(3), 320.f);
    // This makes 5.95 seconds, with the layer still opaque and no end announced. Another 0.6 gives
    // 6.55, just past the end at 6.5.
    seconds(2.6);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(cutin->getOpacity(), 255);
    seconds(0.6);
    EXPECT_EQ(finished, std::vector<std::string>{"CutinLayer"});
}

TEST_F(OpeningTest, TheSceneChainsTheStagesAndIgnoresOtherNames)
{
    // The last stage opens a talk on this script, so it has to exist before the chain gets there.
    writeScripts({{"txt_opening", {{"", "はじまり"}}}});
    eng::Scene* opening = OpeningScene::createScene();
    eng::Director::getInstance()->replaceScene(opening);
    auto* layer = dynamic_cast<OpeningScene*>(opening->getChildren().front());
    ASSERT_NE(layer, nullptr);
    // The argument is used for its type alone: a null pointer is passed and not followed, and
    // decltype gives the cast its target.
    auto countOf = [layer](auto* probe) {
        int n = 0;
        for (eng::Node* child : layer->getChildren())
            n += dynamic_cast<decltype(probe)>(child) != nullptr;
        return n;
    };
    // The end of a stage story means nothing to this scene. The child count shows that no further
    // stage was added.
    dispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string("txt_stage01"));
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "only the book";
    // Each stage is added within the event, so the counts are read with no frame in between.
    dispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kOpeningLayerDone));
    EXPECT_EQ(countOf(static_cast<CutinLayer*>(nullptr)), 1);
    dispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kCutinLayerDone));
    EXPECT_EQ(countOf(static_cast<TalkLayer*>(nullptr)), 1);
}

} // namespace
