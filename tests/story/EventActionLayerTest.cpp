// Tutorial actions played from a real talk: a row holds an «[ACT=…]» tag, the
// action layer runs it over the talk, and the test watches what it unmasks, what
// it sends, how long it holds the text and what it leaves behind.
#include "story/EventActionLayer.h"

#include "StoryFixture.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "state/AdCounters.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "story/EventAction.h"
#include "story/TalkLayer.h"
#include "widgets/EventLabel.h"
#include "widgets/GameEvents.h"
#include "widgets/NumberSprite.h"
#include "widgets/StoryEvents.h"
#include "widgets/TextureManager.h"

namespace {

using storytest::StoryTest;
using R = Progress;

// Takes the place of the main scene: a request sent by the talk becomes a new EventActionLayer
// beside it. Tests find layers by searching the scene's children, so a layer that has removed
// itself simply shows up as missing.
class EventActionLayerTest : public StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        // What the main scene does with a request.
        requests_ = dispatcher()->addCustomEventListener(story::kActionRequest, [this](eng::EventCustom* event) {
            EventActionLayer* layer = EventActionLayer::create();
            scene->addChild(layer);
            // The event carries a pointer to the action, and it is used here while the dispatch is
            // still running.
            layer->startAction(event->getPayload().getPointer<EventAction>());
        });
        // Tests start with no button masked, so one that checks masking has to set the mask itself
        // first.
        progress().clearButtonMask();
        progress().setGameMode(GameMode::Tutorial2);
    }
    void TearDown() override
    {
        // The listener's lambda captures this fixture, so it goes before the base class takes the
        // rest down.
        dispatcher()->removeEventListener(requests_);
        StoryTest::TearDown();
    }

    // Plays a script whose first row types `text`, then a second row, until the
    // first action layer shows up (or two seconds have passed).
    TalkLayer* play(const std::string& text, const std::string& script = "txt_test")
    {
        // Three rows leave room to see how far a step turns: nextRow() is 1 while the first page
        // stands, 2 after one turn and 3 when a page was skipped.
        writeScripts({{script, {{"", text}, {"", "つぎの ページ"}, {"", "おわり"}}}});
        talk_ = create_func<TalkLayer>::create(script, 0);
        scene->addChild(talk_);
        talk_->startEvent(true);
        for (int i = 0; i < 120 && !layer(); ++i)
            frames(1);
        return talk_;
    }

    // Returns the first match in child order, or null once the steps are over. Where two tags run
    // side by side, use layers() to count them.
    EventActionLayer* layer() const
    {
        for (eng::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<EventActionLayer*>(child)) return found;
        return nullptr;
    }
    int layers() const
    {
        int count = 0;
        for (eng::Node* child : scene->getChildren())
            count += dynamic_cast<EventActionLayer*>(child) != nullptr;
        return count;
    }
    bool held() const { return talk_->getMessageLabel()->isHold(); }
    // The page the talk shows, by the row it will read next.
    int nextRow() const { return talk_->getRow(); }

    static void send(const char* name, eng::EventPayload payload = {})
    {
        dispatcher()->dispatchCustomEvent(name, std::move(payload));
    }
    // Seconds until the text is released, up to `limit`.
    double secondsHeld(double limit)
    {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (!held()) return i / 60.0;
            frames(1);
        }
        return limit;
    }

    // Each play() replaces this, and held() and nextRow() read through it, so they need a play()
    // before them and speak of the latest talk.
    TalkLayer* talk_ = nullptr;
    eng::EventListenerCustom* requests_ = nullptr;
};

TEST_F(EventActionLayerTest, TargetTableMapsNamesAndUnknownNamesToTheCharge)
{
    const std::pair<const char*, int> names[] = {
        {"突撃", 0},
        {"ホーム", 1},
        {"エリア", 2},
        {"図鑑", 3},
        {"メニュー", 4},
        {"小人数", 5},
        {"やる気", 6},
        {"元気", 7},
        {"白雪姫", 8},
        {"王子", 9},
        {"敵", 10},
        {"レベルアップ", 11},
        {"アイテム1", 12},
        {"アイテム2", 13},
        {"アイテム3", 14},
        {"アイテム使用", 15},
        {"レベルアップボタン", 16},
        {"増幅率", 17},
        {"アイテム閉じる", 18},
        {"レベルアップボタン5", 19},
        {"", 0},
        {"まおう", 0},
        {"レベルアップボタン6", 0},
    };
    // Names match as a whole: "レベルアップボタン" is 16 and the form ending in 5 is 19, but the one ending
    // in 6 is unknown and falls back to 0, the same index as "突撃".
    for (const auto& [name, index] : names)
        EXPECT_EQ(EventActionLayer::getActionKeyIndex(name), index) << name;
    EXPECT_EQ(EventActionLayer::getActionMaskBit("メニュー"), R::eMaskMenu);
    EXPECT_EQ(EventActionLayer::getActionControlKey("レベルアップボタン5"), "KEYUSER26");
    // A name can have an index and still no control key, in which case the key is an empty string.
    EXPECT_EQ(EventActionLayer::getActionControlKey("増幅率"), "");
    EXPECT_EQ(EventActionLayer::getActionMaskBit("まおう"), R::eMaskAttack);
}

TEST_F(EventActionLayerTest, FingerPlacementsFollowTheScreenClassAndTheReviewOffer)
{
    struct Case {
        float height;
        const char* name;
        bool review;
        eng::Vec2 position;
        float scaleX, scaleY;
    };
    // The short screen is 176 units lower. Some targets move by all of it (突撃: 566 to 390), some
    // by half (アイテム使用: 368 to 280) and ホーム not at all. The review offer lifts an item row by 210,
    // from 306 to 516, and rows stand 114 apart, giving 306, 192 and 78.
    const Case cases[] = {
        {1136, "ホーム", false, {106, 238}, -1, -1},
        {960, "ホーム", false, {106, 238}, -1, -1},
        {1136, "突撃", false, {288, 566}, 1, 1},
        {960, "突撃", false, {288, 390}, 1, 1},
        {960, "まおう", false, {288, 390}, 1, 1},
        {1136, "レベルアップ", false, {490, 682}, 1, -1},
        {1136, "アイテム使用", false, {450, 368}, 1, 1},
        {960, "アイテム使用", false, {450, 280}, 1, 1},
        {1136, "アイテム1", false, {288, 306}, 1, 1},
        {1136, "アイテム1", true, {288, 516}, 1, 1},
        {1136, "王子", true, {170, 656}, 1, 1},
        // The other items point one and two rows lower in the status menu.
        {1136, "アイテム2", false, {288, 192}, 1, 1},
        {1136, "アイテム3", true, {288, 288}, 1, 1},
        // On the short screen they point where those rows stand on the tall one: the
        // step lifts the status menu's list to meet the finger.
        {960, "アイテム2", false, {288, 192}, 1, 1},
        {960, "アイテム3", false, {288, 78}, 1, 1},
        {960, "アイテム1", false, {288, 130}, 1, 1},
        {1136, "アイテム閉じる", false, {584, 821}, -1, -1},
        {960, "アイテム閉じる", false, {584, 733}, -1, -1},
    };
    for (const Case& c : cases) {
        // The height has to be set before the finger is placed, since the position is worked out
        // from the current screen.
        eng::Director::getInstance()->setDesignResolutionSize(640, c.height);
        progress().setGameFlag(8, c.review ? 0 : 1);
        // Flag 8 at 0 is the case with the review offer, and at 1 the case without it.
        eng::Sprite* finger = eng::Sprite::create();
        EventActionLayer::setFingerPosition(finger, c.name);
        EXPECT_EQ(finger->getPosition(), c.position) << c.name << " on " << c.height;
        EXPECT_EQ(finger->getScaleX(), c.scaleX) << c.name;
        EXPECT_EQ(finger->getScaleY(), c.scaleY) << c.name;
    }
}

TEST_F(EventActionLayerTest, CommandsMatchWholeNamesOnly)
{
    // FINGERLV5 is not FINGER: its finger stays until area 1 reaches level 5.
    play("ゆびが でる[ACT=FINGERLV5]");
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getCommand(), "FINGERLV5");
    // Longer than the 2.6 seconds a plain FINGER layer lives, so a command matched by its first
    // letters would have taken the layer away by now.
    seconds(4);
    EXPECT_FALSE(held());
    ASSERT_NE(layer(), nullptr) << "the level-up finger waits for the fifth level";
    send(events::kTutorialLevelFiveDone);
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(EventActionLayerTest, AFinalBattleWaitIsNotTheFirstBattleWait)
{
    auto& battles = record(events::kStartBattle);
    play("とつげき！[ACT=ATTACKENDING]");
    // The same key starts the battle for ATTACK as well; the two steps differ in the payload they
    // send, "ending" here and none there.
    send(events::kTutorialControlUsed, "KEYUSER13");
    EXPECT_EQ(battles, std::vector<std::string>{"ending"});
}

TEST_F(EventActionLayerTest, UnknownCommandsLetTheTextGoAtOnce)
{
    auto& finished = record(story::kActionFinished);
    // If the layer comes and goes within one frame, play() does not see it and runs out its 120
    // frames. The recorded event, which carries the whole tag text, still shows that the step ran
    // once.
    play("なにも おきない[ACT=DANCE,突撃]");
    frames(2);
    EXPECT_EQ(finished, std::vector<std::string>{"DANCE,突撃"});
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(held());
}

TEST_F(EventActionLayerTest, PicturesHoldTheTextForTheirTime)
{
    struct Case {
        const char* tag;
        double held;  // seconds the text waits
        double lasts; // seconds the layer lives
    };
    // The commands with a leading W keep the text waiting as long as the finger lives, while
    // FINGER and TAPFINGER let it go at once and stay on screen for 2.6 and 2.1 seconds.
    const Case cases[] = {
        {"[ACT=WFINGER,元気]", 2.6, 2.6}, {"[ACT=WTAPFINGER,突撃]", 2.6, 2.6},
        {"[ACT=FINGER,ホーム]", 0, 2.6},  {"[ACT=TAPFINGER,エリア]", 0, 2.1},
        {"[ACT=SWIPE]", 3.0, 3.0},        {"[ACT=TAP]", 3.6, 3.6},
        {"[ACT=SP]", 1.3, 1.3},
    };
    for (const Case& c : cases) {
        play(std::string("ゆび") + c.tag);
        ASSERT_NE(layer(), nullptr) << c.tag;
        // A value still at -1 after the loop means it did not happen within six seconds, and the
        // comparison below then fails.
        double held = -1, gone = -1;
        for (int frame = 0; frame < 6 * 60 && gone < 0; ++frame) {
            // The local variable hides the method of the same name, hence this->. Only the first
            // frame without a hold is kept.
            if (held < 0 && !this->held()) held = frame / 60.0;
            if (!layer()) gone = frame / 60.0;
            frames(1);
        }
        // The label notices a release at its next letter, a tenth of a second later.
        EXPECT_NEAR(held, c.held + 0.05, 0.1) << c.tag;
        // Removal has no letter to wait for, so its tolerance is tighter: 2.6 seconds may come out
        // between 2.55 and 2.65, three frames either way.
        EXPECT_NEAR(gone, c.lasts, 0.05) << c.tag;
        talk_->removeFromParent();
    }
    EXPECT_EQ(TextureManager::getInstance()->getCount(EventActionLayer::kSheet), 0)
        << "every layer lets the tutorial sheet go";
}

TEST_F(EventActionLayerTest, ATapOnAPageAFingerHoldsShowsTheFingerAtOnceAndGoesOn)
{
    auto& finished = record(story::kActionFinished);
    play("ここに 出ます[ACT=WFINGER,元気]");
    // play() returns as soon as the layer exists, which can be before the text is typed and held.
    for (int frame = 0; frame < 120 && !held(); ++frame)
        frames(1);
    ASSERT_TRUE(held()) << "typed; the finger is fading in";
    auto* finger = dynamic_cast<eng::Sprite*>(layer()->getChildren().front());
    ASSERT_NE(finger, nullptr);
    // Establishes that the fade is still running; without this the full opacity after the tap
    // would prove nothing.
    EXPECT_LT(finger->getDisplayedOpacity(), 255);
    const eng::Rect window = talk_->getWindow()->getBoundingBox();
    tap({window.getMidX(), window.getMidY()});
    EXPECT_EQ(finger->getDisplayedOpacity(), 255) << "the tap is answered at once";
    // Twice the tenth of a second that the label may need to notice its release.
    seconds(0.2);
    EXPECT_FALSE(held());
    EXPECT_EQ(finished, std::vector<std::string>{"WFINGER,元気"});
    // Runs on until the layer has gone, so that a second release at the finger's normal end would
    // be recorded and counted below.
    seconds(2);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(finished.size(), 1u) << "the step lets the text go once";
}

TEST_F(EventActionLayerTest, TheHomeFingerIsTurnedOverTheHomeButtonWhileTheTextGoesOn)
{
    play("ここが ホーム[ACT=FINGER,ホーム]");
    frames(1);
    ASSERT_NE(layer(), nullptr);
    ASSERT_FALSE(layer()->getChildren().empty());
    auto* finger = dynamic_cast<eng::Sprite*>(layer()->getChildren().front());
    ASSERT_NE(finger, nullptr);
    // The same numbers as the ホーム row of the placement table, checked here on the finger that a
    // real talk puts up.
    EXPECT_EQ(finger->getPosition(), (eng::Vec2{106, 238}));
    EXPECT_EQ(finger->getScaleX(), -1.f);
    EXPECT_EQ(finger->getScaleY(), -1.f);
    seconds(0.5);
    EXPECT_EQ(finger->getDisplayedOpacity(), 255);
    EXPECT_FALSE(held());
}

TEST_F(EventActionLayerTest, AWaitUnmasksItsControlOnlyAndTurnsThePageWhenItIsUsed)
{
    // Masks everything first, so a cleared bit afterwards is the work of the step.
    progress().onButtonMask(R::eMaskAll);
    auto& finished = record(story::kActionFinished);
    play("メニューを おして[ACT=WAIT,メニュー]");
    frames(2);
    EXPECT_FALSE(progress().isButtonMask(R::eMaskMenu));
    EXPECT_TRUE(progress().isButtonMask(R::eMaskArea));
    EXPECT_TRUE(progress().isButtonMask(R::eMaskAttack));
    ASSERT_NE(layer(), nullptr);
    ASSERT_EQ(layer()->getChildren().size(), 1u) << "a finger taps on the control while the step waits";
    EXPECT_EQ(layer()->getChildren().front()->getPosition(), (eng::Vec2{416, 238}));

    // Keys of other controls and an empty key must neither release the text nor turn the page.
    for (const char* other : {"KEYUSER15", "KEYUSER13", ""})
        send(events::kTutorialControlUsed, other);
    seconds(1);
    EXPECT_TRUE(held());
    EXPECT_EQ(nextRow(), 1);

    // The text is released before the page turns.
    finished.clear();
    // Set from inside the page-turn event: if the finished event was recorded by then, the release
    // came first. The list is cleared above so that an earlier entry cannot count.
    bool releasedFirst = false;
    auto* watcher = dispatcher()->addCustomEventListener(story::kPageTouch,
                                                         [&](eng::EventCustom*) { releasedFirst = !finished.empty(); });
    send(events::kTutorialControlUsed, "KEYUSER17");
    // The watcher refers to local variables, so it must not outlive them.
    dispatcher()->removeEventListener(watcher);
    EXPECT_TRUE(releasedFirst);
    EXPECT_EQ(finished, std::vector<std::string>{"WAIT,メニュー"});
    EXPECT_EQ(nextRow(), 2) << "the page turned";
    EXPECT_TRUE(progress().isButtonMask(R::eMaskMenu)) << "every control is masked again";
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(EventActionLayerTest, TheFiveLevelWaitIgnoresLevelUpsBeforeLevelFive)
{
    auto& fingerGone = record(events::kTutorialLevelFiveDone);
    auto& closed = record(events::kCloseAll);
    progress().setAreaLevel(1, 3);
    // The two tags start separate steps, one before the text and one after it, so two layers run
    // at the same time. The three seconds below leave time for both to appear.
    play("[ACT=FINGERLV5]レベル5まで[ACT=WAIT,レベルアップボタン5]");
    seconds(3);
    ASSERT_EQ(layers(), 2);
    int fingers = 0;
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<EventActionLayer*>(child)) fingers += static_cast<int>(child->getChildren().size());
    EXPECT_EQ(fingers, 1) << "only the level-up finger points";
    EXPECT_FALSE(progress().isButtonMask(R::eMaskLevelUpButton));
    // Forgets whatever was sent while the steps were starting, so the count of one below belongs
    // to the end of the wait.
    closed.clear();

    // Level 4 with the right key is still too early. The key says that the button was used; the
    // area's level decides whether the wait is over.
    progress().setAreaLevel(1, 4);
    send(events::kTutorialControlUsed, "KEYUSER26");
    EXPECT_TRUE(fingerGone.empty());
    EXPECT_TRUE(held());
    EXPECT_EQ(layers(), 2);

    progress().setAreaLevel(1, 5);
    // One key press now ends both layers: the wait finishes and sends kTutorialLevelFiveDone, the
    // event on which the finger's layer leaves.
    send(events::kTutorialControlUsed, "KEYUSER26");
    EXPECT_EQ(fingerGone.size(), 1u);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(layers(), 0) << "the finger went with the wait";
    EXPECT_EQ(nextRow(), 2);
}

TEST_F(EventActionLayerTest, GiftsAreGrantedOncePerScriptAlsoAfterARestart)
{
    progress().setPeaceCount(10);
    play("おくりもの[ACT=PEACE,1000]", "txt_gift");
    frames(2);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1010);
    // The amount rises in the talk's window, which covers no control of what is
    // open beneath it.
    auto numbers = [this] {
        int count = 0;
        eng::Sprite* window = talk_->getWindow();
        for (eng::Node* child : window->getChildren()) {
            auto* number = dynamic_cast<NumberSprite*>(child);
            if (!number) continue;
            ++count;
            // Starts at zero because the position is measured inside the window, not on the
            // screen.
            const eng::Rect inside(eng::Vec2::ZERO, window->getContentSize());
            EXPECT_TRUE(inside.containsPoint(number->getLabel()->getPosition())) << "the number stands in the window";
        }
        return count;
    };
    EXPECT_EQ(numbers(), 1);
    talk_->removeFromParent();

    // Saving and loading again plays the part of a restart, so the mark that stops a second grant
    // has to survive the trip through storage.
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->load();
    play("おくりもの[ACT=PEACE,1000]", "txt_gift");
    frames(2);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1010) << "the second time gives nothing";
    EXPECT_EQ(numbers(), 1) << "but still shows the amount";
    talk_->removeFromParent();

    // This script has already given its peace gift and still grants the item, so the two kinds of
    // gift are marked separately.
    play("どうぐ[ACT=ITEMADD,2]", "txt_gift");
    frames(2);
    // A game killed now finds the gift's mark on disk beside the item.
    StorageManager::getInstance()->flush();
    const auto intsOnDisk = eng::plist::readFile(saves + StorageManager::kIntFile);
    const auto boolsOnDisk = eng::plist::readFile(saves + StorageManager::kBoolFile);
    const std::string mark = savekeys::perScript(savekeys::kEventItemGift, "txt_gift");
    const std::string item(savekeys::keys().itemCount(2));
    // Stops the test if the key is missing, because at() on the next line would throw.
    ASSERT_TRUE(intsOnDisk.count(item));
    EXPECT_EQ(intsOnDisk.at(item).asInt(), 1);
    EXPECT_TRUE(boolsOnDisk.count(mark) && boolsOnDisk.at(mark).asBool()) << "the item without its mark";
    talk_->removeFromParent();
    play("どうぐ[ACT=ITEMADD,2]", "txt_gift");
    frames(2);
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 1);
    talk_->removeFromParent();
    // The mark's key is built from the script name, so a different script finds no mark and raises
    // the count from 1 to 2.
    play("どうぐ[ACT=ITEMADD,2]", "txt_other");
    frames(2);
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 2) << "another script grants its own";
}

TEST_F(EventActionLayerTest, NextSceneClearsTheAreaAndMovesOnOutsideAReplay)
{
    struct Case {
        int mode, area;
        int areaAfter;
        bool cleared;
    };
    // Mode 7 in area 3 clears it and moves to 4, but mode 13 or area 13 leaves both as they were.
    // A move adds two kUpdateArea events to the talk's own one, hence three against one.
    const Case cases[] = {{7, 3, 4, true}, {13, 3, 3, false}, {7, 13, 13, false}, {6, 0, 1, true}};
    auto& updates = record(events::kUpdateArea);
    for (const Case& c : cases) {
        progress().setGameMode(gameModeFromStored(c.mode));
        progress().setNowAreaNumber(c.area);
        // The first two cases share area 3, and the first one clears it. Without this reset the
        // second would find the flag already set.
        progress().setAreaClearFlag(c.area, false);
        updates.clear();
        play("つぎの エリアへ[ACT=NEXTSCENE]");
        frames(2);
        EXPECT_EQ(progress().getNowAreaNumber(), c.areaAfter) << c.mode << "/" << c.area;
        EXPECT_EQ(progress().isAreaClear(c.area), c.cleared) << c.mode << "/" << c.area;
        // The talk itself asks once for the area as it starts.
        EXPECT_EQ(updates.size(), c.cleared ? 3u : 1u);
        EXPECT_EQ(nextRow(), 2) << "the page turns in every case";
        EXPECT_EQ(layer(), nullptr);
        talk_->removeFromParent();
    }
}

TEST_F(EventActionLayerTest, ClosingAReplayTakesTheLayerAwayInAnyState)
{
    auto& battles = record(events::kStartBattle);
    auto& finished = record(story::kActionFinished);
    // Four different ways of waiting: for a control, for level five, for a battle and for time to
    // pass.
    for (const char* tag : {"[ACT=WAIT,エリア]", "[ACT=FINGERLV5]", "[ACT=ATTACK]", "[ACT=SWIPE]"}) {
        play(std::string("まって") + tag);
        frames(2);
        ASSERT_NE(layer(), nullptr) << tag;
        send(story::kReplayClosing);
        EXPECT_EQ(layer(), nullptr) << tag;
        // Closing may itself have been recorded, and what counts is whether the events sent from
        // here on still reach a listener.
        battles.clear();
        finished.clear();
        // Between them these events would move the waiting steps on if their listeners were still
        // registered.
        send(events::kTutorialControlUsed, "KEYUSER15");
        send(events::kTutorialControlUsed, "KEYUSER13");
        send(events::kBattleFinished, 1);
        send(events::kTutorialLevelFiveDone);
        EXPECT_TRUE(battles.empty()) << tag << ": its listeners went with it";
        EXPECT_TRUE(finished.empty()) << tag;
        talk_->removeFromParent();
        frames(1);
    }
    EXPECT_EQ(TextureManager::getInstance()->getCount(EventActionLayer::kSheet), 0);
}

TEST_F(EventActionLayerTest, TheFirstBattleStartsFromTheAttackButtonAndItsEndTurnsThePage)
{
    auto& battles = record(events::kStartBattle);
    progress().onButtonMask(R::eMaskAll);
    play("とつげき[ACT=ATTACK]");
    frames(2);
    EXPECT_FALSE(progress().isButtonMask(R::eMaskAttack));
    // Another control's key must not start the battle, even while the step is waiting for a press.
    send(events::kTutorialControlUsed, "KEYUSER15");
    EXPECT_TRUE(battles.empty());
    send(events::kTutorialControlUsed, "KEYUSER13");
    EXPECT_EQ(battles, std::vector<std::string>{"<none>"});

    send(events::kBattleFinished);
    EXPECT_TRUE(held()) << "the finger fades first";
    // Long enough for the finger to fade and the label to notice the release.
    seconds(0.4);
    EXPECT_FALSE(held());
    EXPECT_EQ(nextRow(), 2);
    EXPECT_TRUE(progress().isButtonMask(R::eMaskAttack));
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(EventActionLayerTest, TheFinalBattleSkipsTheSecondTryOnlyAfterTaps)
{
    struct Case {
        const char* tag;
        std::vector<int> results; // battle results in turn
        int nextRow;              // after the last result; 1 means still held
        bool masked;
    };
    // With ATTACKENDING, 12 taps skip a page (row 3) and mask the controls, while 0 taps turn one
    // page and leave them free. ATTACKENDING2 stays held after a result of 0 and goes on once a
    // battle ends with 3 taps.
    const Case cases[] = {
        {"[ACT=ATTACKENDING]", {12}, 3, true},
        {"[ACT=ATTACKENDING]", {0}, 2, false},
        {"[ACT=ATTACKENDING2]", {0}, 1, false},
        {"[ACT=ATTACKENDING2]", {0, 3}, 2, false},
    };
    for (const Case& c : cases) {
        play(std::string("とつげき") + c.tag);
        frames(2);
        // Clears what starting the step may have masked, so the mask checked below comes from the
        // battle's result.
        progress().clearButtonMask();
        for (int taps : c.results)
            send(events::kBattleFinished, taps);
        EXPECT_EQ(nextRow(), c.nextRow) << c.tag << " after " << c.results.back();
        EXPECT_EQ(progress().isButtonMask(R::eMaskHome), c.masked) << c.tag;
        if (c.nextRow > 1) {
            EXPECT_EQ(talk_->getPendingFrame(), TalkLayer::kStoryFrame) << c.tag;
            EXPECT_EQ(layer(), nullptr) << c.tag;
        }
        // The third case is still waiting at this point. Its layer has to go, or the next play()
        // would find it and stop before the new one appears.
        send(story::kReplayClosing);
        talk_->removeFromParent();
    }
}

TEST_F(EventActionLayerTest, WindowCommandsRestyleAndMoveTheTalk)
{
    play("まど[ACT=FRAMECHANGE,STORY]", "txt_a");
    frames(2);
    EXPECT_EQ(talk_->getPendingFrame(), TalkLayer::kStoryFrame);
    EXPECT_EQ(talk_->getFrame(), TalkLayer::kStoryFrame);
    talk_->removeFromParent();

    play("まど[ACT=FRAMECHANGE,POPUP]", "txt_b");
    frames(2);
    EXPECT_EQ(talk_->getPendingFrame(), TalkLayer::kPopupFrame);
    talk_->removeFromParent();

    play("まど[ACT=FRAME_OFF]", "txt_c");
    frames(2);
    EXPECT_FALSE(talk_->getWindow()->isVisible());
    talk_->removeFromParent();

    // The second forms leave the tall screen alone.
    const float y = 1136.f - 642.f;
    // An unmoved window stands at 1136 - 642 = 494. After a second FRAME_TOP2 must still have
    // exactly that height, and FRAME_TOP a different one.
    for (const auto& [tag, moved] : {std::pair{"[ACT=FRAME_TOP2]", false}, std::pair{"[ACT=FRAME_TOP]", true}}) {
        play(std::string("まど") + tag, "txt_d");
        seconds(1);
        EXPECT_EQ(talk_->getWindow()->getPositionY() != y, moved) << tag;
        talk_->removeFromParent();
    }
}

TEST_F(EventActionLayerTest, BackToTheGameWaitsForItsButtonAndReturnsToArea12)
{
    progress().setNowAreaNumber(13);
    play("おしまい[ACT=BTNGAME]");
    frames(2);
    // Tapping the page is switched off, so the button is what leads on.
    EXPECT_FALSE(talk_->isTouchEnable());
    auto* button = talk_->getWindow()->getChildByTag<eng::ui::Button*>(TalkLayer::kActionButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "ゲームにもどる");
    // A second without input shows that this step does not end by itself.
    seconds(1);
    EXPECT_TRUE(held());

    // The button's position is relative to its parent and tap() needs a point on the screen.
    // Working it out once also lets the last tap hit the same spot without using the button again.
    const eng::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    tap(centre);
    EXPECT_EQ(progress().getNowAreaNumber(), 12);
    EXPECT_EQ(adCounters().getReqAdInter(), 9);
    EXPECT_EQ(nextRow(), 2);
    EXPECT_EQ(layer(), nullptr);
    // Nothing is checked afterwards: the test passes if a press at that spot does no harm once the
    // layer has gone.
    tap(centre); // a second press calls nobody
}

} // namespace
