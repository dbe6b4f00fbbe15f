/*
 * Drives AppDelegate through a run of the game: launch, background and return, the splash's start
 * button, the back key's quit question and termination. Fixture tests start from an empty save
 * folder, a virtual clock, silent audio and a recording host, and call
 * applicationDidFinishLaunching before they touch the splash. Results are read from the running
 * scene's first child, from progress(), from the host's labels and from the bool file on disk.
 * Whether a disk check first waits for the background writer is part of what is tested.
 */
#include "app/AppDelegate.h"
#include "app/BackKeyQuestion.h"
#include "app/OpeningScene.h"
#include "app/QuitQuestionLayer.h"
#include "app/SceneFlow.h"
#include "app/TopScene.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "main/MainGameScene.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/FrameSteps.h"
#include "support/GameDataFixture.h"
#include "support/RecordingHost.h"
#include "support/Touches.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using eng::Size;

// The real game data, pictures and font with an empty save and a virtual clock.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves = fixture::makeTempDir("startup");
        eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        eng::FileUtils::getInstance().setWritablePath(saves);
        eng::Clock::install(std::make_shared<eng::VirtualClock>(fixture::kStartMs));
        // The folders and the clock are in place before the game data is reloaded, so nothing is
        // taken from the save or the time of an earlier test.
        StorageManager::getInstance()->setDirectory(saves);
        reloadGameData();
        // Reading this counter also takes one request off it, as the launch test shows with 1 and
        // then 0. The loop drains what earlier tests in the process left, so that the counts below
        // start from nothing.
        while (adCounters().getReqAdInter() != 0) {
        }
        auto silent = std::make_unique<eng::SilentAudioEngine>();
        // The pointer is taken before ownership moves to AudioEngine; it stays good while this
        // engine is installed.
        audio = silent.get();
        eng::AudioEngine::install(std::move(silent));
        SoundManager::getInstance()->reset();
        AdManager::getInstance()->reset();
        director->reset();
        director->setFrameSize(640, 1136);
        host = fixture::installRecordingHost();
    }
    void TearDown() override
    {
        AdManager::getInstance()->reset();
        // The director lets go of its scenes before the pool is drained, and both happen while the
        // clock and the save folder still exist.
        director->reset();
        eng::AutoreleasePool::current().drain();
        NativeLink::setHost(nullptr);
        eng::Clock::install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(saves, ignored);
    }

    template <class T> T* runningLayer() const
    {
        // Gives null when the scene is empty or its first child is of another type, so tests also
        // use it to ask which screen is up.
        const auto& children = director->getRunningScene()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<T*>(children.front());
    }
    static void tap(eng::Vec2 point) { fixture::tap(point); }
    // The back key, and the quit question's window grown to its size.
    void pressBackKey()
    {
        director->getEventDispatcher()->dispatchBackKey();
        director->drawScene(0.2f);
    }
    void tapStart(eng::Vec2 offset = {})
    {
        // The offset is measured from the button's position. The splash must be running, as the
        // layer is not checked for null.
        fixture::tap(runningLayer<TopScene>()->getStartButton()->getPosition() + offset);
    }
    [[nodiscard]] bool boolOnDisk(const char* key) const
    {
        StorageManager::getInstance()->flush(); // saves are written in the background
        return boolOnDiskAlready(key);
    }
    // Without waiting for the writer: for the moments that must not return before
    // the save is on disk.
    [[nodiscard]] bool boolOnDiskAlready(const char* key) const
    {
        const auto map = eng::plist::readFile(saves + StorageManager::kBoolFile);
        // A key missing from the file counts as false, so a true result means that the value was
        // really written.
        const auto it = map.find(key);
        return it != map.end() && it->second.asBool();
    }
    // The labels of analytics rows, as the game's table names them (rows from 1).
    static std::vector<std::string> gatLabels(std::initializer_list<int> rows)
    {
        const auto table = eng::plist::readFile(std::string(PEACE_TEST_RESOURCES) + "/lists/db_gat.plist");
        const auto& events = table.at("event").asValueVector();
        std::vector<std::string> labels;
        for (const int row : rows)
            labels.push_back(events.at(static_cast<size_t>(row - 1)).asValueMap().at("label").asString());
        return labels;
    }
    [[nodiscard]] long countEffects(const std::string& path) const
    {
        // The engine's list keeps growing through a test, so callers compare the count before and
        // after a step.
        return std::count_if(audio->effects().begin(), audio->effects().end(),
                             [&](const auto& effect) { return effect.path == path; });
    }

    std::string saves;
    // Owned by AudioEngine, not by the fixture.
    eng::SilentAudioEngine* audio = nullptr;
    eng::Director* director = eng::Director::getInstance();
    std::shared_ptr<fixture::RecordingHost> host;
    // Being a member, it is constructed before SetUp runs, when this test's folders and clock are
    // not yet installed.
    AppDelegate app;
};

// The border itself belongs to the short design: 1080 x 1620 reduces to exactly 2 : 3 and must
// fall on the same side as 640 x 960. At 3 : 5 the width is 0.6 of the height, below two thirds,
// so the tall design is chosen. A window of size zero has no ratio and gets the tall one too.
TEST(DesignResolution, WiderThanTwoToThreeGetsTheShortDesignAndItsPicture)
{
    struct Case {
        Size window;
        Size design;
        const char* splash;
    };
    const Case cases[] = {
        {{640, 960}, {640, 960}, "splash.png"},        // 2 : 3
        {{1080, 1620}, {640, 960}, "splash.png"},      // 2 : 3 at another size
        {{768, 1024}, {640, 960}, "splash.png"},       // 3 : 4
        {{600, 1000}, {640, 1136}, "splash_tall.png"}, // 3 : 5
        {{720, 1280}, {640, 1136}, "splash_tall.png"}, // 9 : 16
        {{0, 0}, {640, 1136}, "splash_tall.png"},
    };
    for (const auto& c : cases) {
        const Size design = AppDelegate::chooseDesignResolution(c.window);
        EXPECT_EQ(design, c.design) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(TopScene::splashImageFor(design), c.splash) << c.window.width << "x" << c.window.height;
    }
}

TEST_F(Startup, FirstLaunchReportsANewSaveAndMarksTheForeground)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director->getDesignResolutionSize(), Size(640, 1136));
    ASSERT_NE(runningLayer<TopScene>(), nullptr);
    // Row 1 is the label for a new save; a launch that finds a save reports row 2 instead.
    EXPECT_EQ(host->labels, gatLabels({1}));
    EXPECT_EQ(host->analyticsInits, 1);
    EXPECT_TRUE(progress().isWillEnterForeground());
    EXPECT_FALSE(progress().isWillEnterBackground());
    // The launch leaves one request; the first read takes it and the second finds none.
    EXPECT_EQ(adCounters().getReqAdInter(), 1);
    EXPECT_EQ(adCounters().getReqAdInter(), 0);
}

TEST_F(Startup, ARunKilledInTheBackgroundIsReportedAtTheNextLaunchOnly)
{
    // Stands in for the earlier run: a save that was started, with the background marker still up
    // because the game did not come back.
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    progress().onWillEnterBackground();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // Row 3 is the label a normal return from the background also reports, here sent by the launch
    // after the one for the save found.
    EXPECT_EQ(host->labels, gatLabels({2, 3}));
    // With the marker down again, a further launch has nothing left to report.
    EXPECT_FALSE(progress().isWillEnterBackground());
    EXPECT_TRUE(progress().isWillEnterForeground());
}

TEST_F(Startup, BackgroundSavesAndHoldsTheGameUntilItComesBack)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    SoundManager::getInstance()->playBGM("bgm_area00.mp3");
    // The launch has already raised this marker; it is lowered here so that the check at the end
    // shows the return raising it again.
    progress().offWillEnterForeground();
    host->labels.clear();

    app.applicationDidEnterBackground();
    EXPECT_TRUE(director->isPaused());
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_TRUE(boolOnDiskAlready(savekeys::kBackgroundMarker)) << "on disk before the hook returns";
    EXPECT_TRUE(boolOnDiskAlready(savekeys::kSaveInitialised));

    app.applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(host->labels, gatLabels({3, 4}));
    EXPECT_FALSE(progress().isWillEnterBackground());
    EXPECT_TRUE(progress().isWillEnterForeground());
    // Two requests are waiting, and each read takes one.
    EXPECT_EQ(adCounters().getReqAdInter(), 1); // the launch's
    EXPECT_EQ(adCounters().getReqAdInter(), 1); // the return's
}

// The start button's title is 50 points high; a finger a little off it still starts,
// and its title stays readable under the blink.
TEST_F(Startup, TheSplashStartButtonTakesAFingerBesideItsTitle)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    TopScene* splash = runningLayer<TopScene>();
    ASSERT_NE(splash->getChildByName("start_resting_title"), nullptr);
    // Half of the 50 point title is 25, so a tap 45 below the middle lands 20 points outside it
    // and must still count. The next test taps 80 below, which must not.
    tapStart({150.f, -45.f});
    // The button switches itself off when it accepts a tap, so its enabled state tells whether the
    // tap was heard.
    EXPECT_FALSE(splash->getStartButton()->isEnabled()) << "a tap 45 below the middle starts the game";
}

TEST_F(Startup, TheSplashStartButtonIgnoresATapFarFromIt)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    tapStart({0.f, -80.f});
    EXPECT_TRUE(runningLayer<TopScene>()->getStartButton()->isEnabled());
}

TEST_F(Startup, TheSplashActsOnTheFirstTapOnlyAndLeadsToTheStoredScene)
{
    for (const auto step : {SceneFlow::kSceneOpening, SceneFlow::kSceneMainGame}) {
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // Set after the launch, because a launch on an empty save stores the opening as the next
        // scene and would overwrite it.
        SceneFlow::setNextScene(step);
        const long opensBefore = countEffects("Sounds/se/se_btn_open.mp3");

        tapStart();
        EXPECT_FALSE(runningLayer<TopScene>()->getStartButton()->isEnabled());
        EXPECT_TRUE(boolOnDisk(savekeys::kSaveInitialised)) << "the tap saves";
        // One tap follows at once and another a quarter of a second later, while the splash is
        // still leaving; neither may play the sound or start the change again.
        tapStart();
        fixture::runSeconds(0.25);
        tapStart();
        EXPECT_EQ(countEffects("Sounds/se/se_btn_open.mp3"), opensBefore + 1);

        // Together with the quarter second above, 0.6 seconds have passed since the first tap, by
        // when the new scene must be running.
        fixture::runSeconds(0.35);
        if (step == SceneFlow::kSceneOpening) {
            EXPECT_NE(runningLayer<OpeningScene>(), nullptr);
            EXPECT_TRUE(AdManager::getInstance()->hasKeyListener()) << "the opening took the back key";
        } else {
            EXPECT_NE(runningLayer<MainGameScene>(), nullptr);
            EXPECT_TRUE(AdManager::getInstance()->hasKeyListener()) << "the main scene took the back key";
        }
        // Clears the scene so that the second pass launches afresh; the save stays, so that pass
        // starts from one already written.
        director->reset();
    }
}

TEST_F(Startup, BackKeyOnTheSplashAsksThenSavesAndEndsOnce)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    pressBackKey();
    ASSERT_NE(BackKeyQuestion::shownQuestion(), nullptr);
    EXPECT_FALSE(director->isEnding()) << "the back key asks first";
    EXPECT_FALSE(AdManager::getInstance()->isExiting());
    // The position is worked out from the visible size, so the tap goes where the window shows its
    // quit button.
    tap(QuitQuestionLayer::quitButtonPosition(director->getVisibleSize()));
    EXPECT_EQ(BackKeyQuestion::shownQuestion(), nullptr);
    EXPECT_TRUE(director->isEnding());
    EXPECT_TRUE(boolOnDiskAlready(savekeys::kSaveInitialised)) << "on disk before the game ends";
    EXPECT_TRUE(AdManager::getInstance()->isExiting());

    // The file is deleted and a value set again in memory, so a save made by the second key press
    // would bring the file back. The flush makes sure that even a write still under way would be
    // seen.
    std::filesystem::remove(saves + StorageManager::kBoolFile);
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    // Calls the key handler directly, without the dispatcher, to reach AdManager after the game
    // has begun to end.
    AdManager::getInstance()->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    StorageManager::getInstance()->flush();
    EXPECT_FALSE(std::filesystem::exists(saves + StorageManager::kBoolFile)) << "a second press does nothing";
}

TEST_F(Startup, TheQuitQuestionAnsweredBackLeavesTheGameAsItWas)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    eng::ui::Button* startButton = runningLayer<TopScene>()->getStartButton();
    const eng::Vec2 start = startButton->getPosition();
    // Pairs a way of declining with its name for failure messages, so both ways go through the
    // same checks.
    struct Answer {
        const char* how;
        std::function<void()> answer;
    };
    const std::vector<Answer> answers = {
        {"もどる", [&] { tap(QuitQuestionLayer::backButtonPosition(director->getVisibleSize())); }},
        {"the back key again", [&] { director->getEventDispatcher()->dispatchBackKey(); }},
    };
    for (const Answer& answer : answers) {
        pressBackKey();
        ASSERT_NE(BackKeyQuestion::shownQuestion(), nullptr) << answer.how;
        tap(start); // the cover keeps the splash from hearing it
        EXPECT_TRUE(startButton->isEnabled()) << answer.how;
        answer.answer();
        EXPECT_EQ(BackKeyQuestion::shownQuestion(), nullptr) << answer.how;
        // The question is gone at once, but a frame is run before looking, so that an ending put
        // off to the next frame would show.
        director->drawScene(0.2f);
        EXPECT_FALSE(director->isEnding()) << answer.how;
        EXPECT_FALSE(AdManager::getInstance()->isExiting()) << answer.how;
    }
    tap(start);
    EXPECT_FALSE(startButton->isEnabled()) << "once the question went, the splash hears taps again";
}

TEST_F(Startup, QuittingSavesWhatChangedSinceTheLastSave)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // Set after the new game was written, so only in memory until the end.
    EXPECT_FALSE(boolOnDisk(savekeys::kForegroundMarker));
    // The check above flushed the writer first, so its false meant that the marker had not been
    // handed over for saving, not that the write was late. This hook therefore has to save it and
    // wait for the disk.
    app.applicationWillTerminate();
    EXPECT_TRUE(boolOnDiskAlready(savekeys::kSaveInitialised)) << "on disk before the hook returns";
    EXPECT_TRUE(boolOnDiskAlready(savekeys::kForegroundMarker));
}

} // namespace
