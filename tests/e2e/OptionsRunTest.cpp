// The save carried out and in, and the keys, as a player reaches them on the real
// program: `--export` and `--import` between two folders, a bad file that changes
// nothing, a file dropped while a tutorial runs, the options opened with O and the
// keys that press the button bar and turn a talk's page.

#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/platform/PlayerSettings.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RareProgress.h"
#include "state/SaveArchive.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace e2e {
namespace {

// Saves are written in the test process through the game's own store, then the real program runs
// on the same folder and is judged by its exit status, by JSON dumps of its running state, or by
// the files it leaves. The store is a single object pointed at one folder at a time, so writing or
// reading a save also moves it there. A test therefore prepares a folder before it starts a
// program on it. Dumps hold separate roots for the store, the scene, the notice and the overlay.
const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // InteractiveRun's --start-time
const char* const kTapSplash = "tap 320 368";
const char* const kSaveFiles[] = {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                                  StorageManager::kStringFile};

// A game far along: area 9 in free play, levels bought, characters caught, items
// held, raids in its history and a posting bonus running.
void writeLateSave(const std::filesystem::path& folder, GameMode mode = GameMode::FreePlay, int area = 9)
{
    // Comes first: it points the store at the folder and installs the virtual clock, and the
    // setters below write into that store.
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(area, kStartMs);
    // This area hides the parameter: areas 0 to 8 are cleared at levels 10, 15 and so on up to 50,
    // whichever area the game itself stands in.
    for (int area = 0; area < 9; ++area) {
        progress().setAreaClearFlag(area, true);
        progress().setAreaLevel(area, 10 + area * 5);
    }
    // The values run 1, 2, 3, 0 over and over, so characters 4, 8, 12 and 16 are stored with 0.
    for (int rare = 1; rare <= 18; ++rare)
        rareProgress().setRareFind(rare, rare % 4);
    inventory().setItemCount(ItemKind::Guard, 2);
    inventory().setItemUse(ItemKind::Guard, 3);
    inventory().setItemCount(ItemKind::RareCall, 5);
    progress().setPeaceCount(123456789.5);
    // Times in seconds: against the start of 1767225600 the raids lie 5600 and 2600 seconds back,
    // the older one added first.
    raidHistory().addEnemyHistory(1767220000, 1, 0.0);
    raidHistory().addEnemyHistory(1767223000, 0, 5400.25);
    progress().setMagnification(2.0);
    // Set after writeStartedGame, so the mode asked for is the one that stands in the save.
    progress().setGameMode(mode);
    // The game is another process and sees only the files, so the save must be on disk before this
    // function returns.
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    // The clock is shared by the whole test process; without this the virtual one from
    // openLaterStartSave would stay installed for later tests.
    eng::Clock::install(nullptr);
}

// The file's bytes unchanged. A file that cannot be opened gives an empty text, the same as an
// empty file.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The four save files' texts, to see that nothing changed.
std::vector<std::string> saveTexts(const std::filesystem::path& folder)
{
    // Kept in the order of kSaveFiles, so two results compare file by file.
    std::vector<std::string> texts;
    for (const char* file : kSaveFiles)
        texts.push_back(fileText(folder / file));
    return texts;
}

// Every label's text under `node`, one after the other.
std::string textsUnder(const Json& node)
{
    // A node's own text comes before its children's, with nothing put between them, so a phrase
    // split over neighbouring labels is still found.
    std::string texts = node["text"].text;
    for (const Json& child : node["children"].items)
        texts += textsUnder(child);
    return texts;
}

// The four maps of the save in `folder`, as the store reads them.
eng::ValueMap mapsIn(const std::filesystem::path& folder)
{
    // Moves the one store to this folder and leaves it there; the caller keeps the returned maps,
    // so two folders can be read in turn and compared.
    StorageManager::getInstance()->setDirectory(folder.string());
    return StorageManager::getInstance()->snapshot();
}

// Adds a second folder beside the test's own. Only its name is set up here; a test that needs the
// folder creates it.
class OptionsRun : public SaveFolderRun {
protected:
    void SetUp() override
    {
        // The base makes saveDir, from which the other folder's name is built, so it has to run
        // first.
        SaveFolderRun::SetUp();
        otherDir = saveDir.string() + "-other";
    }
    void TearDown() override
    {
        // With an error code remove_all does not throw, and a folder that was never made is no
        // error. This folder goes even when PEACE_KEEP_E2E keeps saveDir.
        std::error_code ignored;
        std::filesystem::remove_all(otherDir, ignored);
        SaveFolderRun::TearDown();
    }
    // Runs the program on `folder` with `arguments` to the end; its status.
    static int runToEnd(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& commands = {})
    {
        InteractiveRun run(GAME, folder, arguments);
        for (const std::string& command : commands)
            run.send(command);
        return run.finish();
    }
    Json dumpOf(InteractiveRun& run, const std::string& name)
    {
        const std::string path = (saveDir / (name + ".json")).string();
        // The reply must begin with ok. This is an expectation and not an assertion because
        // gtest's ASSERT macros return without a value, which a function returning Json cannot do.
        EXPECT_EQ(run.send("dump " + path).rfind("ok", 0), 0u);
        return readJsonFile(path).value_or(Json{});
    }

    // Taps the middle of the node named `name` in a fresh dump, then lets a second pass.
    void tapNamed(InteractiveRun& game, const std::string& name)
    {
        const Json dump = dumpOf(game, name);
        const Json* node = findNodeByName(dump["scene"], name);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(node, nullptr) << name;
        // The rect is x, y, width, height: 100, 200, 80, 40 gives a tap at 140, 220.
        const Json& rect = (*node)["rect"];
        const double x = rect[0].number + rect[2].number / 2;
        const double y = rect[1].number + rect[3].number / 2;
        game.send("tap " + std::to_string(x) + " " + std::to_string(y));
        game.send("wait 1");
    }

    std::filesystem::path otherDir;
};

TEST_F(OptionsRun, AnExportedLateGameImportsIntoAnotherFolderWithEveryKey)
{
    writeLateSave(saveDir);
    const std::string file = (saveDir / "carried.plist").string();
    ASSERT_EQ(runToEnd(saveDir, {"--export", file}), 0);
    // Read here before the import, so a broken export is reported as such, with its reason, and
    // not as a failed import.
    const savearchive::ReadResult exported = savearchive::readFile(file);
    ASSERT_TRUE(exported.game) << savearchive::describe(exported);

    std::filesystem::create_directories(otherDir);
    // A good import goes on into the game, so this run is told to quit.
    ASSERT_EQ(runToEnd(otherDir, {"--import", file}, {"quit"}), 0);
    const eng::ValueMap original = mapsIn(saveDir);
    const eng::ValueMap imported = mapsIn(otherDir);
    for (const char* name : {"int", "double", "bool", "string"}) {
        eng::ValueMap before = original.at(name).asValueMap();
        eng::ValueMap after = imported.at(name).asValueMap();
        // The start itself marks the game as back in the foreground.
        for (const char* marker : {savekeys::kForegroundMarker, savekeys::kBackgroundMarker}) {
            // Erasing a key that a map lacks does nothing, so the same two markers can be taken
            // out of all four maps.
            before.erase(marker);
            after.erase(marker);
        }
        EXPECT_EQ(before, after) << name;
    }
    // Two empty saves would also be equal; the 9 shows that the late game really was carried over.
    EXPECT_EQ(imported.at("int").asValueMap().at(savekeys::kNowAreaNumber).asInt(), 9);
}

TEST_F(OptionsRun, ABadFileChangesNothingAndEndsWithStatusTwo)
{
    writeLateSave(saveDir);
    const std::vector<std::string> before = saveTexts(saveDir);
    const std::filesystem::path bad = saveDir / "bad.plist";
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before the program starts.
    std::ofstream(bad) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>format</key>";
    EXPECT_EQ(runToEnd(saveDir, {"--import", bad.string()}), 2);
    EXPECT_EQ(saveTexts(saveDir), before);
    for (const auto& entry : std::filesystem::directory_iterator(saveDir))
        EXPECT_EQ(entry.path().filename().string().rfind("peace-backup-", 0), std::string::npos)
            << "nothing replaced, nothing backed up";
    EXPECT_EQ(runToEnd(saveDir, {"--export", (saveDir / "no-such-folder" / "x.plist").string()}), 2);
    std::filesystem::create_directories(otherDir);
    EXPECT_EQ(runToEnd(otherDir, {"--export", (saveDir / "nothing.plist").string()}), 2) << "no game to export";
}

TEST_F(OptionsRun, AFileDroppedWhileATutorialRunsIsRefusedAndOneDroppedInFreePlayIsAskedFor)
{
    std::filesystem::create_directories(otherDir);
    // Area 5 here against area 9 in the other folder: the number alone tells later which of the
    // two games is playing.
    writeLateSave(otherDir, GameMode::FreePlay, 5);
    const std::string file = (saveDir / "carried.plist").string();
    ASSERT_EQ(runToEnd(otherDir, {"--export", file}), 0);
    writeLateSave(saveDir, GameMode::Tutorial2);
    {
        // The block ends this run before the same folder gets its second save below.
        InteractiveRun game(GAME, saveDir);
        game.send(kTapSplash);
        game.send("wait 2");
        game.send("drop " + file);
        game.send("wait 1");
        const Json dump = dumpOf(game, "tutorial");
        EXPECT_EQ(dump["store"]["int"][savekeys::kGameMode].number, static_cast<double>(GameMode::Tutorial2));
        EXPECT_NE(textsUnder(dump["notice"]).find("お話やチュートリアル"), std::string::npos) << "the notice says why";
        EXPECT_EQ(findNodeByName(dump["scene"], "confirm"), nullptr);
    }
    writeLateSave(saveDir);
    InteractiveRun game(GAME, saveDir);
    game.send(kTapSplash);
    game.send("wait 2");
    game.send("drop " + file);
    game.send("wait 1");
    // Asserted, since the next tap goes to a fixed point and means something only with the
    // question open.
    ASSERT_NE(findNodeByName(dumpOf(game, "asked")["scene"], "confirm"), nullptr) << "a good file is asked for";
    game.send("tap 190 458"); // 読みこむ
    game.send("wait 3");
    const Json after = dumpOf(game, "imported");
    EXPECT_EQ(after["store"]["int"][savekeys::kNowAreaNumber].number, 5) << "the carried game plays";
    EXPECT_NE(findNodeByName(after["scene"], "home"), nullptr) << "on the main screen";
    // The loop also passes when it meets no backup at all, so the flag is what proves there was
    // one.
    bool backedUp = false;
    for (const auto& entry : std::filesystem::directory_iterator(saveDir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("peace-backup-", 0) != 0) continue;
        const savearchive::ReadResult backup = savearchive::readFile(entry.path().string());
        ASSERT_TRUE(backup.game) << savearchive::describe(backup);
        // Area 9 marks the backup as the replaced game and not the imported one.
        EXPECT_EQ(backup.game->maps.at("int").asValueMap().at(savekeys::kNowAreaNumber).asInt(), 9);
        backedUp = true;
    }
    EXPECT_TRUE(backedUp) << "the game it replaced is kept beside the save";
}

TEST_F(OptionsRun, KeysPressTheButtonBarAndOOpensTheOptionsInFreePlay)
{
    writeLateSave(saveDir);
    InteractiveRun game(GAME, saveDir);
    game.send(kTapSplash);
    game.send("wait 2");
    game.send("key 2");
    game.send("wait 1");
    Json dump = dumpOf(game, "area-menu");
    EXPECT_NE(findNodeByName(dump["scene"], "area_menu"), nullptr);
    // Looks for a class where findNodeByName looks for a name. The stack holds pointers into root,
    // which must outlive the search.
    const auto classNamed = [](const Json& root, const std::string& name) {
        std::vector<const Json*> open = {&root};
        while (!open.empty()) {
            const Json* node = open.back();
            open.pop_back();
            if ((*node)["class"].text == name) return true;
            for (const Json& child : (*node)["children"].items)
                open.push_back(&child);
        }
        return false;
    };
    EXPECT_TRUE(classNamed(dump["scene"], "MenuAreaLayer")) << "2 opened the area menu";
    game.send("key o");
    game.send("wait 1");
    EXPECT_EQ(findNodeByName(dumpOf(game, "covered")["scene"], "options"), nullptr) << "the menu covers the gear";
    // Closes the area menu, so that the next O is pressed with nothing over the gear.
    game.send("key back");
    game.send("wait 1");
    game.send("key o");
    game.send("wait 1");
    dump = dumpOf(game, "options");
    ASSERT_NE(findNodeByName(dump["scene"], "options"), nullptr) << "O opens the options in free play";
    const Json* level = findNodeByName(dump["scene"], "options_music_level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["text"].text, "■■■■■");
    tapNamed(game, "options_ads");
    tapNamed(game, "options_welcome_back");
    // Read from disk while the game still runs, so each choice must be stored when tapped and not
    // at exit. The default passed below is true, so a false can come only from the file.
    const eng::platform::PlayerSettings kept = eng::platform::PlayerSettings::load(saveDir.string() + "/");
    EXPECT_FALSE(kept.getFlag("ads_shown", true)) << "kept over the shipped ads_drawn";
    EXPECT_FALSE(kept.getFlag("welcome_back", true));
    // The node found lies inside the temporary dump, which lives to the end of this statement; a
    // pointer kept longer would dangle.
    EXPECT_FALSE((*findNodeByName(dumpOf(game, "no-ads")["overlay"], "house_ads"))["visible"].boolean)
        << "the house ads are no longer drawn";
}

TEST_F(OptionsRun, StartingOverAsksTwiceKeepsTheGameAndPlaysTheOpening)
{
    writeLateSave(saveDir);
    InteractiveRun game(GAME, saveDir);
    game.send(kTapSplash);
    game.send("wait 2");
    tapNamed(game, "options_button");
    tapNamed(game, "options_new_game");
    tapNamed(game, "confirm_yes");
    // The first yes has changed nothing yet: the store still holds area 9. The second question's
    // button has the same name, so the same tap answers it.
    EXPECT_EQ(dumpOf(game, "second")["store"]["int"][savekeys::kNowAreaNumber].number, 9) << "asked once more";
    tapNamed(game, "confirm_yes");
    game.send("wait 2");
    const Json opening = dumpOf(game, "opening");
    EXPECT_EQ(opening["store"]["int"][savekeys::kNowAreaNumber].number, 0);
    // openLaterStartSave had stored 1 here, so the 0 shows that the new game replaced it.
    EXPECT_EQ(opening["store"]["int"][savekeys::kNextScene].number, 0);
    EXPECT_EQ(opening["scene"]["children"][0]["class"].text, "OpeningScene") << "the opening plays";
    bool backedUp = false;
    for (const auto& entry : std::filesystem::directory_iterator(saveDir))
        backedUp = backedUp || entry.path().filename().string().rfind("peace-backup-", 0) == 0;
    EXPECT_TRUE(backedUp);
}

TEST_F(OptionsRun, ADamagedSettingsFileIsSetAsideWithANotice)
{
    writeLateSave(saveDir);
    // Cut off inside a key, so the file cannot be parsed as a plist.
    std::ofstream(saveDir / "preferences.plist") << "<?xml version=\"1.0\"?><plist><dict><key>muted";
    InteractiveRun game(GAME, saveDir);
    // The splash is not tapped: the notice must be there without any input from the player.
    game.send("wait 1");
    EXPECT_NE(textsUnder(dumpOf(game, "notice")["notice"]).find("設定のファイルが読めなかった"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saveDir / "preferences.plist.corrupt"));
}

TEST_F(OptionsRun, SpaceTurnsATalksPage)
{
    writeSaveBeforeStage2(saveDir, kStartMs);
    InteractiveRun game(GAME, saveDir);
    game.send(kTapSplash);
    game.send("wait 3");
    // Gives the text of the first EventLabel met, searching the last child first, or an empty text
    // when no talk is on the screen. It returns a copy, as the dump ends with the call.
    const auto pageText = [&](const std::string& name) {
        const Json dump = dumpOf(game, name);
        std::vector<const Json*> open = {&dump["scene"]};
        while (!open.empty()) {
            const Json* node = open.back();
            open.pop_back();
            if ((*node)["class"].text == "EventLabel") return (*node)["text"].text;
            for (const Json& child : (*node)["children"].items)
                open.push_back(&child);
        }
        return std::string();
    };
    const std::string first = pageText("first");
    ASSERT_FALSE(first.empty()) << "the stage story plays";
    game.send("key space"); // the page is typed out at once
    game.send("wait 1");
    game.send("key space"); // and turned
    game.send("wait 2");
    const std::string second = pageText("second");
    EXPECT_NE(second, first);
}

} // namespace
} // namespace e2e
