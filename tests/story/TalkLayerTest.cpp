// Talk scenes: paging, taps while typing, the first row's command, window styles,
// faces, backgrounds and the three ways a talk ends.
#include "story/TalkLayer.h"

#include "StoryFixture.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "state/Progress.h"
#include "widgets/EventLabel.h"
#include "widgets/StoryEvents.h"
#include "widgets/TalkBand.h"

namespace {

using storytest::StoryTest;

class TalkLayerTest : public StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        // Each row is (command, text). talk_a has a command on both rows, so a command that runs
        // twice or too early shows; talk_one has none, which leaves the portraits for a test to
        // set; talk_music hides a tag inside its second text, to time it against the letters.
        writeScripts({{"talk_a",
                       {{"[BG=story_bg02]\n[FL=snow,ノーマル][SE=se_st_knock]", "はじめの ページ"},
                        {"[FR=mirror,2]", "つぎの ページ"}}},
                      {"talk_one", {{"", "ひとこと"}}},
                      {"talk_music", {{"[BGM=bgm_home]", "あいう"}, {"[BGM=bgm_field01]", "かき[BGM=bgm_witch]く"}}}});
    }

    // The layer joins the running scene before startEvent, so the frames that follow move its fade
    // and typing along. Tests that drive the label by hand create the layer themselves and never
    // start it.
    TalkLayer* start(const std::string& script, int frame = 0)
    {
        auto* talk = create_func<TalkLayer>::create(script, frame);
        EXPECT_NE(talk, nullptr);
        scene->addChild(talk);
        talk->startEvent(true);
        return talk;
    }

    // The box is in the talk's own space and is used as a screen point as it stands. A part inside
    // the window needs convertToWorldSpace first, as the one-row test does for the button.
    eng::Vec2 windowCentre(TalkLayer* talk) const
    {
        const eng::Rect box = talk->getWindow()->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }

    // Counts over the whole record of effects since the engine was installed, so a later call
    // still includes earlier knocks.
    int knocks() const
    {
        int count = 0;
        for (const auto& effect : audio->effects())
            count += effect.path == "Sounds/se/se_st_knock.mp3";
        return count;
    }

    // A missing button counts as not shown, so the tests that expect true also prove that it
    // exists.
    bool nextButtonShown(TalkLayer* talk) const
    {
        eng::Node* button = talk->getWindow()->getChildByTag(TalkLayer::kNextButton);
        return button && button->isVisible();
    }
};

// Nothing is started here: the zero opacity and the control mask are already in place once the
// layer has been created.
TEST_F(TalkLayerTest, BuildsItsPartsTransparentAndMasksTheControls)
{
    auto* talk = create_func<TalkLayer>::create(std::string("talk_a"));
    ASSERT_NE(talk, nullptr);
    scene->addChild(talk);
    EXPECT_EQ(talk->getOpacity(), 0);
    EXPECT_TRUE(progress().isButtonMask(Progress::eMaskAll));
    EXPECT_EQ(talk->getRowCount(), 2);
    // The first four tags are looked up on the talk and the next three on its window. Moving a
    // part from one parent to the other breaks these lookups and the positions, which are relative
    // to the parent.
    for (int tag : {TalkLayer::kBackground, TalkLayer::kWindow, TalkLayer::kLeftSlot, TalkLayer::kRightSlot})
        EXPECT_NE(talk->getChildByTag(tag), nullptr) << tag;
    for (int tag : {TalkLayer::kNamePlate, TalkLayer::kMessageLabel, TalkLayer::kNextButton})
        EXPECT_NE(talk->getWindow()->getChildByTag(tag), nullptr) << tag;
    // The y axis points up, so 642 below the top of a 1136 screen is y = 494.
    EXPECT_EQ(talk->getWindow()->getPosition(), eng::Vec2(320.f, 1136.f - 642.f));
    EXPECT_EQ(talk->getMessageLabel()->getPositionY(), talk->getWindow()->getContentSize().height - 116.f);
}

TEST_F(TalkLayerTest, PagesTypeTapsSkipAndTheFirstCommandRunsOnce)
{
    // Both logs are opened before the start, because row 0's command sends its background event
    // within the first frame.
    auto& finished = record(story::kTalkFinished);
    auto& backgrounds = record(story::kBackgroundChange);
    TalkLayer* talk = start("talk_a");
    frames(1);
    EXPECT_EQ(backgrounds, std::vector<std::string>{"story_bg02"}) << "row 0's command runs as the fade starts";
    EXPECT_EQ(knocks(), 1);
    EXPECT_EQ(talk->getSpeakerName(), "白雪姫");
    // By now the fade is over and the label already returns the whole page, although its letters
    // are still coming. Only isFinished() tells whether typing is done, which is why the checks
    // below use it.
    seconds(0.35);
    EventLabel* label = talk->getMessageLabel();
    EXPECT_EQ(label->getString(), "はじめの ページ");
    EXPECT_EQ(talk->getOpacity(), 255);
    seconds(0.25);
    EXPECT_FALSE(label->isFinished());
    EXPECT_FALSE(nextButtonShown(talk));

    tap(windowCentre(talk)); // while typing: the rest of the page with the next tick
    seconds(0.1);
    EXPECT_TRUE(label->isFinished());
    EXPECT_TRUE(nextButtonShown(talk));
    // getRow() is the row that comes next, not the one on show: 1 during the first page, and 2,
    // equal to the row count, during the last.
    EXPECT_EQ(talk->getRow(), 1);

    tap(windowCentre(talk)); // the next page, its command first
    EXPECT_EQ(talk->getRow(), 2);
    EXPECT_FALSE(nextButtonShown(talk));
    seconds(1.5);
    EXPECT_EQ(label->getString(), "つぎの ページ");
    EXPECT_TRUE(label->isFinished());
    EXPECT_EQ(talk->getSpeakerName(), "魔法の鏡");
    EXPECT_EQ(knocks(), 1) << "row 0's command never runs again";
    EXPECT_EQ(backgrounds.size(), 1u);

    // The announcement must fall between 0.5 and 0.7 seconds after these taps. Checking on both
    // sides of it catches an end that comes at once as well as one that never comes.
    tap(windowCentre(talk)); // the end: fade, pause, announce
    tap(windowCentre(talk)); // a second tap must not end it twice
    seconds(0.5);
    EXPECT_TRUE(finished.empty());
    seconds(0.2);
    EXPECT_EQ(finished, std::vector<std::string>{"talk_a"});
    // The layer has left the scene by now, so `talk` may point to a destroyed object and is not
    // used from here on.
    for (eng::Node* child : scene->getChildren())
        EXPECT_EQ(dynamic_cast<TalkLayer*>(child), nullptr);
    EXPECT_FALSE(progress().isButtonMask(Progress::eMaskAll));
    // One more second would bring out a late second announcement started by the extra tap.
    seconds(1.0);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TalkLayerTest, LaterCommandsAndTagsFireWithTheirLetter)
{
    auto music = [] { return SoundManager::getInstance()->getCurrentBGM(); };
    TalkLayer* talk = start("talk_music");
    frames(1);
    EXPECT_EQ(music(), "bgm_home.mp3") << "row 0's command runs as the talk appears";
    // Long enough for three letters to finish typing. A tap before that would only complete the
    // page instead of turning it.
    seconds(1.0);
    tap(windowCentre(talk));
    EXPECT_EQ(music(), "bgm_home.mp3") << "row 1's command waits for its first letter";
    // The three waits of 0.1 seconds follow the letters of the second page: the row's command
    // comes with the first, the second changes nothing, and the tag written after two letters
    // fires with the third.
    seconds(0.1);
    EXPECT_EQ(music(), "bgm_field01.mp3");
    seconds(0.1);
    EXPECT_EQ(music(), "bgm_field01.mp3");
    seconds(0.1);
    EXPECT_EQ(music(), "bgm_witch.mp3") << "with the third letter";
}

TEST_F(TalkLayerTest, AOneRowScriptEndsAtTheNextTap)
{
    auto& finished = record(story::kTalkFinished);
    TalkLayer* talk = start("talk_one");
    seconds(2.0);
    ASSERT_TRUE(talk->getMessageLabel()->isFinished());
    auto* next = talk->getWindow()->getChildByTag(TalkLayer::kNextButton);
    const eng::Rect box = next->getBoundingBox();
    // The button's box is in the window's space, so its centre is converted before it can serve as
    // a screen point.
    tap(talk->getWindow()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    seconds(0.7);
    EXPECT_EQ(finished, std::vector<std::string>{"talk_one"});
}

TEST_F(TalkLayerTest, APendingFrameRestylesTheWindowBeforeTheNextPage)
{
    TalkLayer* talk = start("talk_a");
    // The page must have finished typing, or the tap below would complete it rather than move on.
    seconds(2.5);
    talk->setPendingFrame(TalkLayer::kPopupFrame);
    EXPECT_EQ(talk->getFrame(), TalkLayer::kStoryFrame) << "the current page stays";
    tap(windowCentre(talk));
    // The restyle hides behind a fade out and in: 0.15 seconds after the tap the talk is partly
    // transparent, and after 0.4 it is opaque again in the new frame.
    seconds(0.15);
    EXPECT_LT(talk->getOpacity(), 255);
    EXPECT_FALSE(talk->isTextRunning()) << "no taps during the fade";
    seconds(0.25);
    EXPECT_EQ(talk->getFrame(), TalkLayer::kPopupFrame);
    // -1 means that no frame is waiting, so the next page turn does not fade again.
    EXPECT_EQ(talk->getPendingFrame(), -1);
    EXPECT_EQ(talk->getOpacity(), 255);
    const float windowHeight = talk->getWindow()->getContentSize().height;
    // 568 is half of the 1136 screen. The height is read from the window, so the check holds
    // whatever size the popup picture has.
    EXPECT_EQ(talk->getWindow()->getPosition(), eng::Vec2(320.f, 568.f + windowHeight / 2.f));
    auto* next = talk->getWindow()->getChildByTag<eng::ui::Button*>(TalkLayer::kNextButton);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getTitleText(), "次へ");
    EXPECT_EQ(talk->getSpeakerName(), "魔法の鏡") << "the page's command ran";
    auto* plate = talk->getWindow()->getChildByTag<eng::Label*>(TalkLayer::kNamePlate);
    EXPECT_EQ(plate->getString(), "魔法の鏡");
    EXPECT_FALSE(plate->isVisible()) << "the popup frame shows no name over its text";
    seconds(1.5);
    EXPECT_EQ(talk->getMessageLabel()->getString(), "つぎの ページ");
}

TEST_F(TalkLayerTest, FacesSpeakDimTheirPartnerAndSilhouettesStayBlack)
{
    auto* talk = create_func<TalkLayer>::create(std::string("talk_one"));
    scene->addChild(talk);
    EventLabel* label = talk->getMessageLabel();
    auto* left = talk->getChildByTag<eng::Sprite*>(TalkLayer::kLeftSlot);
    auto* right = talk->getChildByTag<eng::Sprite*>(TalkLayer::kRightSlot);
    auto* plate = talk->getWindow()->getChildByTag<eng::Label*>(TalkLayer::kNamePlate);

    // These calls apply their tags at once, with no frames run before the checks. The left face
    // comes second and is the speaker: its X form mirrors it to a scale of -1, while the mirror
    // keeps the 0.5 from the fixture's table.
    label->runEventText("[FRS=mirror,3][FLX=snow,怒る]", -1.f, true);
    EXPECT_TRUE(left->isVisible() && right->isVisible());
    EXPECT_EQ(right->getColor(), eng::Color3B::BLACK) << "a silhouette is not dimmed";
    EXPECT_EQ(left->getColor(), eng::Color3B::WHITE);
    EXPECT_FLOAT_EQ(left->getScaleX(), -1.f);
    EXPECT_FLOAT_EQ(right->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(right->getScaleY(), 0.5f);
    // 494 is the story window's height on the screen, and the portrait sits a fifth of its own
    // height above that.
    EXPECT_FLOAT_EQ(left->getPositionY(), 1136.f - 642.f + 0.2f * left->getContentSize().height);
    EXPECT_EQ(plate->getString(), "白雪姫");

    // Without the S the same slot returns to full colour, and the partner that stopped speaking is
    // dimmed to 120.
    label->runEventText("[FR=mirror,1]", -1.f, true);
    EXPECT_EQ(right->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(left->getColor(), (eng::Color3B{120, 120, 120}));

    label->runEventText("[FL=OFF]", -1.f, true);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(plate->getString(), "T:txt_narration");
    // frameChange acts at once, unlike setPendingFrame. With nobody speaking, the story frame's
    // plate shows the narration text, while the popup's stays empty.
    talk->frameChange(TalkLayer::kPopupFrame);
    label->runEventText("[FR=OFF]", -1.f, true);
    EXPECT_EQ(plate->getString(), "");
}

TEST_F(TalkLayerTest, AWindowAtTheTopLeavesTheScreenBeneathToTheEye)
{
    auto* talk = create_func<TalkLayer>::create(std::string("talk_one"));
    scene->addChild(talk);
    EventLabel* label = talk->getMessageLabel();
    auto* left = talk->getChildByTag<eng::Sprite*>(TalkLayer::kLeftSlot);
    auto* right = talk->getChildByTag<eng::Sprite*>(TalkLayer::kRightSlot);
    label->runEventText("[FL=snow,1]", -1.f, true);
    talk->framePosition(1, 0.f);
    seconds(0.05);
    EXPECT_FALSE(left->isVisible()) << "the portraits step aside for the menu the window explains";
    label->runEventText("[FR=mirror,1]", -1.f, true);
    EXPECT_FALSE(right->isVisible()) << "also one that speaks up there";
    // Both portraits come back, also the one that was set while the window was at the top, so a
    // hidden face keeps its state.
    talk->framePosition(2, 0.f);
    seconds(0.05);
    EXPECT_TRUE(left->isVisible() && right->isVisible());

    // The short screen: a window moved to an edge is drawn smaller and fits whole.
    eng::Director::getInstance()->setDesignResolutionSize(640, 960);
    // Two frames at two edges give four cases on the 960 screen, each of which must lie within 0
    // to 960 and be no taller than 300.
    for (int frame : {TalkLayer::kStoryFrame, TalkLayer::kPopupFrame}) {
        talk->frameChange(frame);
        for (int where : {1, 2}) {
            talk->framePosition(where, 0.f);
            seconds(0.05);
            const eng::Rect box = talk->getWindow()->getBoundingBox();
            EXPECT_GE(box.getMinY(), 0.f) << frame << " at " << where;
            EXPECT_LE(box.getMaxY(), 960.f) << frame << " at " << where;
            EXPECT_LE(box.size.height, 300.f) << frame << " at " << where;
            // It keeps that band of the screen: a popup opened now stands clear of it.
            const auto band = talk_band::current();
            // The band is dereferenced below, so an empty one has to stop the test here.
            ASSERT_TRUE(band) << frame << " at " << where;
            EXPECT_NEAR(band->getMinY(), box.getMinY(), 0.5f);
            EXPECT_NEAR(band->getMaxY(), box.getMaxY(), 0.5f);
        }
    }
    talk->getWindow()->setVisible(false);
    EXPECT_FALSE(talk_band::current()) << "a hidden window keeps no band";
    talk->getWindow()->setVisible(true);
    talk->framePosition(0, 0.f);
    EXPECT_FALSE(talk_band::current()) << "nor one in the centre";
    // The window goes back to an edge first. Left in the centre it would have no band anyway, and
    // the check after the removal would prove nothing.
    talk->framePosition(1, 0.f);
    talk->removeFromParent();
    EXPECT_FALSE(talk_band::current()) << "nor one that has gone";
}

TEST_F(TalkLayerTest, ABackgroundComesBackWithAFadeAfterOff)
{
    auto* talk = start("talk_one");
    seconds(0.5);
    auto* background = talk->getChildByTag<eng::Sprite*>(TalkLayer::kBackground);
    auto send = [](const char* value) {
        dispatcher()->dispatchCustomEvent(story::kBackgroundChange,
                                          eng::ValueMap{{story::kKeyPicture, eng::Value(value)}});
    };
    send("OFF");
    EXPECT_FALSE(background->isVisible());
    // ON brings the old picture back at full opacity straight away. A new picture after OFF starts
    // at 0 instead and has faded in fully 0.35 seconds later.
    send("ON");
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->getOpacity(), 255);
    send("OFF");
    send("story_bg03");
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->getOpacity(), 0);
    seconds(0.35);
    EXPECT_EQ(background->getOpacity(), 255);
}

TEST_F(TalkLayerTest, ClosingAReplayAnnouncesUserevent)
{
    auto& finished = record(story::kTalkFinished);
    auto& closing = record(story::kReplayClosing);
    // The mode is set before the layer is created, as the close button sought below belongs to a
    // replay.
    progress().setGameMode(GameMode::Replay);
    auto* talk = start("talk_a");
    seconds(1.0);
    eng::ui::Button* close = nullptr;
    // Only direct children are searched, so the next button, which hangs under the window, cannot
    // be mistaken for the close button.
    for (eng::Node* child : talk->getChildren())
        if (auto* button = dynamic_cast<eng::ui::Button*>(child)) close = button;
    ASSERT_NE(close, nullptr);
    tap(close->getPosition());
    EXPECT_FALSE(close->isEnabled());
    seconds(0.4);
    // The log holds userevent in place of talk_a, so a listener cannot learn from it which script
    // was closed.
    EXPECT_EQ(finished, std::vector<std::string>{"userevent"});
    EXPECT_EQ(closing.size(), 1u);
    EXPECT_FALSE(progress().isButtonMask(Progress::eMaskAll));
}

TEST_F(TalkLayerTest, TheEndingCanStopAScriptAtOnce)
{
    auto& finished = record(story::kTalkFinished);
    auto* talk = start("talk_a");
    seconds(0.5);
    // The event takes the layer out of the scene within the dispatch, so this extra reference
    // keeps it alive for the checks, and release() below gives it back.
    talk->retain();
    dispatcher()->dispatchCustomEvent(story::kEndScript);
    EXPECT_EQ(finished, std::vector<std::string>{"talk_a"});
    EXPECT_EQ(talk->getParent(), nullptr);
    EXPECT_EQ(talk->getRow(), talk->getRowCount());
    talk->release();
}

} // namespace
