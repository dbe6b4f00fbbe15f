// The main scene's story flow: which talk follows which, what the end of each
// story changes, and replays from the story menu that put everything back.
#include "main/MainSceneFixture.h"
#include "state/GameData.h"
#include "state/GameModel.h"
#include "state/Progress.h"
#include "story/CutinLayer.h"
#include "story/OpeningLayer.h"
#include "story/TalkLayer.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

namespace {

class MainStoryFlowTest : public fixture::MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        eng::ValueMap table;
        // The file is written with these scripts alone, so a test that leads to another talk has
        // to add its name here. One short entry per script is enough, as the tests announce the
        // end of a talk and do not play it.
        for (const char* script :
             {"txt_opening", "txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_03", "txt_tutorial_04", "txt_stage01",
              "txt_stage03", "txt_ending", "txt_ending2", "txt_rare"}) {
            table[script] = eng::Value(eng::ValueVector{
                eng::Value(eng::ValueMap{{"command", eng::Value("")}, {"text", eng::Value("ひとこと")}})});
        }
        eng::plist::writeFile(resources + "lists/db_txt_message.plist", table);
        // The scene takes its scripts from the loaded game data, so the file must be written
        // before this call, and this call made before startScene.
        reloadGameData();
    }

    // The scripts of the talks on the scene, oldest first.
    std::vector<std::string> talks() const
    {
        // A talk whose end was announced through finished() is still a child of the layer, so the
        // list grows along a chain of talks and its last entry is the current one.
        std::vector<std::string> scripts;
        for (eng::Node* child : layer->getChildren())
            if (auto* talk = dynamic_cast<TalkLayer*>(child)) scripts.push_back(talk->getScriptName());
        return scripts;
    }
    template <class T> bool has() const
    {
        for (eng::Node* child : layer->getChildren())
            if (dynamic_cast<T*>(child)) return true;
        return false;
    }
    // Sends the event that marks the end of a talk or layer. The scene goes by the name alone, so
    // a test can end a stage without running it.
    static void finished(const std::string& name) { broadcast(story::kTalkFinished, name); }

    // Set by each test through startScene, after the saved state is prepared, because the scene
    // picks its first talk from that state.
    MainGameScene* layer = nullptr;
};

TEST_F(MainStoryFlowTest, ANewGameStartsTheFirstTutorialAndItsEndIsFreePlay)
{
    progress().setNowAreaNumber(0);
    progress().setAreaEventFlag(0, false);
    progress().setGameMode(GameMode::NewGame);
    layer = startScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(talks(), std::vector<std::string>{"txt_tutorial_01"});
    EXPECT_EQ(progress().getGameMode(), GameMode::Tutorial1);
    auto* talk = dynamic_cast<TalkLayer*>(layer->getChildren().back());
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getFrame(), 1) << "the first tutorial talks in the popup frame";

    finished("txt_tutorial_01");
    EXPECT_EQ(progress().getGameFlag(1), 1);
    EXPECT_TRUE(progress().getAreaEventFlag(0));
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
}

TEST_F(MainStoryFlowTest, StoriesEndInFreePlayOrWithTheirClearPopup)
{
    struct Case {
        const char* script;
        int area;
        int flag; // the game flag the end sets, or -1
        int modeAfter;
    };
    const Case cases[] = {
        {"txt_tutorial_02", 1, 2, 1},  {"txt_tutorial_03", 1, 3, 1},
        {"txt_tutorial_04", 1, 4, 12}, // the tutorial's clear popup follows
        {"txt_stage01", 1, -1, 1},     // area 1 has no clear popup of its own
        {"txt_stage03", 3, -1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        writeStartedGame(c.area);
        if (c.flag >= 0) progress().setGameFlag(c.flag, 0);
        // With the area's event flag set, the scene starts without a story of its own, which
        // leaves the mode free to be set below.
        progress().setAreaEventFlag(c.area, true);
        layer = startScene();
        ASSERT_NE(layer, nullptr);
        progress().setGameMode(c.flag >= 0 ? GameMode::Tutorial2 : GameMode::StageStory);
        // A stage story has to set this flag at its end, so it is cleared first. This waits until
        // the scene exists, since a cleared flag would make the scene start the story itself.
        if (c.flag < 0) progress().setAreaEventFlag(c.area, false);
        finished(c.script);
        if (c.flag >= 0) {
            EXPECT_EQ(progress().getGameFlag(c.flag), 1);
        }
        EXPECT_TRUE(progress().getAreaEventFlag(c.area));
        EXPECT_NE(toStored(progress().getGameMode()), c.modeAfter) << "not before half a second";
        // The flags change within the event, the mode later. At 60 frames a second 32 frames are
        // about 0.53 seconds, just past the half second.
        frames(32);
        EXPECT_EQ(toStored(progress().getGameMode()), c.modeAfter);
        // Each case needs a fresh scene. The layer of this one must not be used after the reset,
        // and the next round assigns it anew.
        eng::Director::getInstance()->reset();
    }
}

TEST_F(MainStoryFlowTest, TheEndingLeadsToItsSecondPart)
{
    writeStartedGame(13);
    progress().setAreaEventFlag(13, false);
    layer = startScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(talks(), std::vector<std::string>{"txt_ending"});
    EXPECT_EQ(progress().getGameMode(), GameMode::EndingStory);
    finished("txt_ending");
    // No frame runs between the end of the first part and these checks, so the flag, the cleared
    // area and the second talk all have to come within the event.
    EXPECT_TRUE(progress().getAreaEventFlag(13));
    EXPECT_TRUE(progress().isAreaClear(13));
    EXPECT_EQ(talks(), (std::vector<std::string>{"txt_ending", "txt_ending2"}));
}

TEST_F(MainStoryFlowTest, AReplayedStageStoryPutsTheGameBack)
{
    writeStartedGame(5);
    layer = startScene();
    ASSERT_NE(layer, nullptr);
    // A value set by hand after the start, so that finding it again later proves it was kept over
    // the replay and not computed anew.
    progress().setAreaFortHp(1234.0);
    broadcast(events::kStoryReplay, 3);
    EXPECT_EQ(progress().getNowAreaNumber(), 3);
    EXPECT_EQ(progress().getGameMode(), GameMode::Replay);
    EXPECT_EQ(talks(), std::vector<std::string>{"txt_stage03"});
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), gameData().getAreaBgm(3));

    // This name belongs to no script. It ends the replay and brings back area 5, free play and the
    // fort's 1234 points.
    finished("userevent");
    EXPECT_EQ(progress().getNowAreaNumber(), 5);
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    EXPECT_DOUBLE_EQ(progress().getAreaFortHp(), 1234.0);
    // The cover is still among the children here. At 60 frames a second 62 frames are just over a
    // second, and the check for one child less holds only if nothing else joins or leaves the
    // layer meanwhile.
    const size_t withCover = layer->getChildrenCount();
    frames(62);
    EXPECT_EQ(layer->getChildrenCount(), withCover - 1) << "the black cover is gone after its fade";
}

TEST_F(MainStoryFlowTest, TheOpeningReplayChainsBookCutinOpeningAndFirstTutorial)
{
    writeStartedGame(4);
    layer = startScene();
    ASSERT_NE(layer, nullptr);
    // Event 0 replays the opening: the book, the cut-in, then two talks in area 0. The mode stays
    // Replay until the last of them ends.
    layer->startUserEvent(0);
    EXPECT_EQ(progress().getGameMode(), GameMode::Replay);
    EXPECT_TRUE(has<OpeningLayer>());
    EXPECT_TRUE(talks().empty());

    finished(story::kOpeningLayerDone);
    EXPECT_TRUE(has<CutinLayer>());
    finished(story::kCutinLayerDone);
    EXPECT_EQ(progress().getNowAreaNumber(), 0);
    EXPECT_EQ(talks(), std::vector<std::string>{"txt_opening"});
    finished("txt_opening");
    EXPECT_EQ(talks(), (std::vector<std::string>{"txt_opening", "txt_tutorial_01"}));
    EXPECT_EQ(progress().getGameMode(), GameMode::Replay) << "still the replay";

    // In a new game this same end sets game flag 1. During a replay it brings back area 4 and free
    // play.
    finished("txt_tutorial_01");
    EXPECT_EQ(progress().getNowAreaNumber(), 4);
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
}

TEST_F(MainStoryFlowTest, TheTutorialReplayGoesOnToTheNextTutorial)
{
    writeStartedGame(6);
    // The replay plays area 1 at level 1, so the player's own level has to be kept aside: 30
    // becomes 1 at the start and 30 again at the end.
    progress().setAreaLevel(1, 30);
    layer = startScene();
    ASSERT_NE(layer, nullptr);
    layer->startUserEvent(100);
    EXPECT_EQ(progress().getNowAreaNumber(), 1);
    EXPECT_EQ(progress().getAreaLevel(1), 1);
    EXPECT_EQ(talks(), std::vector<std::string>{"txt_tutorial_02"});
    finished("txt_tutorial_02");
    EXPECT_EQ(talks(), (std::vector<std::string>{"txt_tutorial_02", "txt_tutorial_03"}));
    // The end of the third tutorial is left out here. The name of the fourth is enough to close
    // the replay, even though its talk was not opened.
    finished("txt_tutorial_04");
    EXPECT_EQ(progress().getNowAreaNumber(), 6);
    EXPECT_EQ(progress().getAreaLevel(1), 30);
}

} // namespace
