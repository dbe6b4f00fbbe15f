// The real program on a save damaged between two runs, and on a save folder it
// cannot write: no new game over good files, the player told in a small notice,
// the driver answering with the error.

#include "HeadlessRun.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "QuitQuestion.h"
#include "SaveFolderRun.h"
#include "app/SceneFlow.h"
#include "engine/io/Plist.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "support/FileText.h"
#include "support/StartedGameSave.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace e2e {
namespace {

// Has the test process write a started game to disk, damages a file or the folder, then lets the
// real program run on it. The damage has to come after the save is written, and before the start
// for the scripted runs; the interactive runs swap the folder while the game is up. Results are
// read from three places: the driver's answers and exit status, a JSON dump of the screen, and the
// files left on disk. Reading the disk afterwards shows what the program itself saved, since it
// runs as a process of its own.
const std::string GAME = PEACE_TEST_BINARY;
constexpr int64_t kStartMs = 1767225600000;

// Every text shown in a dump's notice layer, joined.
std::string noticeText(const Json& dump)
{
    // Walks the tree with an explicit stack, so later siblings come before earlier ones in the
    // result. Callers may therefore search for a phrase inside one text, but not for one that
    // spans two nodes. An empty result means the layer shows no text.
    std::string texts;
    std::vector<const Json*> open = {&dump["notice"]};
    while (!open.empty()) {
        const Json* node = open.back();
        open.pop_back();
        if (node->fields.count("text")) texts += (*node)["text"].text;
        for (const Json& child : (*node)["children"].items)
            open.push_back(&child);
    }
    return texts;
}

class DamagedSaveRun : public SaveFolderRun {
protected:
    // A game in area 3 with 5000 peace, saved twice so each file has a generation.
    void writeStartedSave()
    {
        openLaterStartSave(saveDir, kStartMs);
        // The order of the values matters: 5000 is written last and so is what the current files
        // hold, while 4000 belongs to the older save. A peace count of at least 5000 after a run
        // therefore means that dataDouble.db was not rolled back.
        for (const double peace : {4000.0, 5000.0}) {
            fixture::writeStartedGame(3, kStartMs);
            progress().setPeaceCount(peace);
            StorageManager::getInstance()->saveAndWait();
        }
    }
    HeadlessRun play(const std::string& script)
    {
        // The start time is 3,600,000 ms after kStartMs, so the program opens the save one hour
        // after it was written.
        return HeadlessRun::run(GAME, script, {"--save-dir", saveDir.string(), "--start-time", "1767229200000"});
    }
    std::string file(const char* name) const { return (saveDir / name).string(); }
    // Parses the file afresh at each call, so it reports what the program left in the folder and
    // not what this process's StorageManager still holds in memory.
    eng::ValueMap onDisk(const char* name) const { return eng::plist::readFile(file(name)); }
};

TEST_F(DamagedSaveRun, ADamagedFileIsRestoredFromItsGenerationAndThePlayerIsTold)
{
    writeStartedSave();
    // The stream is a temporary: it truncates the file on opening and closes at the end of the
    // statement, so the damage is on disk before the program starts.
    std::ofstream(file("dataBool.db"), std::ios::binary) << "";
    const HeadlessRun run = play("wait 1\ndump notice.json\nshot notice.png\ntap 320 368\nwait 2\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("notice.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find("ひとつ前の保存"), std::string::npos) << noticeText(*dump);
    EXPECT_TRUE(onDisk("dataBool.db").at("A35PDSCL").asBool());
    EXPECT_EQ(onDisk("dataint.db").at("OQIK48S6").asInt(), 3) << "still in area 3";
    EXPECT_GT(onDisk("dataDouble.db").at("SSDFA566").asDouble(), 4000.0) << "the peace is kept";
    EXPECT_EQ(fixture::readText(file("dataBool.db.corrupt")), "");
}

TEST_F(DamagedSaveRun, AFileLostWithItsGenerationIsRebuiltAloneAndTheOpeningIsNotReplayed)
{
    writeStartedSave();
    // Without this the program could fall back on the generation, as in the test before. With both
    // copies of this one file gone and the other three intact, it has to rebuild just the
    // integers.
    std::filesystem::remove(file("dataint.db.bak"));
    // The XML stops inside an open key element, as if a write had been cut off halfway, so the
    // file exists but cannot be parsed.
    std::ofstream(file("dataint.db"), std::ios::binary) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>";
    const HeadlessRun run = play("wait 1\ndump notice.json\ntap 320 368\nwait 3\nbackground\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("notice.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find("はじめの状態"), std::string::npos) << noticeText(*dump);
    // The next scene was stored in the file that was lost, so the main game here has to come from
    // what the other files still tell about the game.
    EXPECT_EQ(onDisk("dataint.db").at("FKSPK7QP").asInt(), SceneFlow::kSceneMainGame);
    EXPECT_GE(onDisk("dataDouble.db").at("SSDFA566").asDouble(), 5000.0) << "the peace is kept";
    EXPECT_TRUE(onDisk("dataBool.db").at("FAS4665Q_3").asBool()) << "the stories seen are kept";
}

std::string screenOf(const Json& dump) { return dump["scene"]["children"][0]["class"].text; }

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match only, and hands the text back unchanged when there is none. A caller
    // that depends on the change has to check for the match first.
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(DamagedSaveRun, ANextSceneWrittenAsARealOrAsTheOpeningNeverReplaysTheOpening)
{
    // A plist tool that writes every number as a real, and a step that reads 0 in a
    // game whose opening was seen: neither plays the opening, whose end would start
    // the game over.
    const std::string key = "<key>FKSPK7QP</key>\n\t\t<integer>1</integer>";
    for (const std::string step : {"<real>1</real>", "<integer>0</integer>"}) {
        // Each round starts from a whole save, because the previous run has already written its
        // own files over the edited one.
        writeStartedSave();
        const std::string ints = fixture::readText(file("dataint.db"));
        // The key includes the writer's line break and tabs. If that layout changed, the
        // replacement would do nothing and the run would pass on an undamaged save, so the test
        // stops here instead.
        ASSERT_NE(ints.find(key), std::string::npos) << ints;
        std::ofstream(file("dataint.db"), std::ios::binary) << replaced(ints, key, "<key>FKSPK7QP</key>\n\t\t" + step);
        const HeadlessRun run = play("wait 1\ntap 320 368\nwait 3\ndump after.json\nquit\n");
        ASSERT_EQ(run.exitStatus, 0) << step;
        const auto after = readJsonFile(run.file("after.json"));
        ASSERT_TRUE(after) << step;
        EXPECT_EQ(screenOf(*after), "MainGameScene") << step;
        EXPECT_GE(onDisk("dataDouble.db").at("SSDFA566").asDouble(), 5000.0) << step << ": the peace is kept";
    }
}

TEST_F(DamagedSaveRun, AllFourFilesUnreadableStartANewGameAndThePlayerIsToldWhereTheyAre)
{
    writeStartedSave();
    for (const char* name : {"dataint.db", "dataDouble.db", "dataBool.db", "dataString.db"}) {
        // Both copies of all four files have to go: one readable file would be enough to show that
        // a game had been started.
        std::filesystem::remove(file(name) + std::string(".bak"));
        std::ofstream(file(name), std::ios::binary) << "not a save";
    }
    const HeadlessRun run = play("wait 1\ndump notice.json\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("notice.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find("新しくはじめました"), std::string::npos) << noticeText(*dump);
    EXPECT_NE(noticeText(*dump).find(saveDir.string()), std::string::npos) << "the notice names the folder";
    // The new game takes over the original names, so the old bytes must survive under .corrupt for
    // the player to still find them.
    for (const char* name : {"dataint.db", "dataDouble.db", "dataBool.db", "dataString.db"})
        EXPECT_EQ(fixture::readText(file(name) + std::string(".corrupt")), "not a save") << name;
}

TEST_F(DamagedSaveRun, AFolderThatCannotBeWrittenIsReportedByTheDriverAndTheNotice)
{
    // A plain file sits at the path passed as the save folder, so no folder can be created there
    // and no save can succeed.
    const std::string blocked = (saveDir / "blocked").string();
    std::ofstream(blocked) << "a file where the save folder belongs";
    const HeadlessRun run =
        HeadlessRun::run(GAME, "wait 1\ntap 320 368\nwait 1\nbackground\nforeground\nwait 1\ndump failing.json\nquit\n",
                         {"--save-dir", blocked});
    EXPECT_EQ(run.exitStatus, 1) << "the last save failed";
    bool backgroundRefused = false, quitRefused = false;
    for (const std::string& line : run.lines) {
        // rfind with position 0 tests for a prefix. The answer must also name the blocked path,
        // and |= keeps a match once any line has given it.
        backgroundRefused |= line.rfind("error background: ", 0) == 0 && line.find(blocked) != std::string::npos;
        quitRefused |= line.rfind("error quit: ", 0) == 0;
    }
    EXPECT_TRUE(backgroundRefused);
    EXPECT_TRUE(quitRefused);
    const auto dump = readJsonFile(run.file("failing.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find(blocked), std::string::npos) << "the notice names the folder";
}

// Sends each line of `script`; the acknowledgement of the last.
std::string sendEach(InteractiveRun& game, const std::string& script)
{
    std::istringstream lines(script);
    std::string last;
    for (std::string line; std::getline(lines, line);)
        last = game.send(line);
    // Earlier answers are dropped, so an error in the middle of the script goes unseen here; an
    // empty script gives an empty string.
    return last;
}

TEST_F(DamagedSaveRun, AnExitWhoseSaveFailsKeepsTheGameOpenAndTheDriverSaysSo)
{
    writeStartedSave();
    // With the exit interstitial not loaded, the exit saves at once.
    InteractiveRun game(GAME, saveDir, {"--ad-fail", "imobile:NETWORK"});
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.send("wait 1"), "ok wait 1");
    EXPECT_EQ(game.send("tap 320 368"), "ok tap 320 368");
    EXPECT_EQ(game.send("wait 2"), "ok wait 2");
    // The folder goes and a file takes its name: no save can reach the disk.
    const std::filesystem::path away = saveDir.string() + "-away";
    // The rename has to come first, since the file below can only be created once the folder has
    // given up its name. The good save stays whole under the new path.
    std::filesystem::rename(saveDir, away);
    std::ofstream(saveDir) << "a file where the save folder belongs";
    std::string last;
    last = sendEach(game, backKeyAndQuit());
    EXPECT_EQ(last.rfind("error tap", 0), 0u) << last;
    EXPECT_NE(last.find("stays open"), std::string::npos) << last;
    // The dump goes into the renamed folder because saveDir is now a file. An answer at all shows
    // that the refused exit did not end the process.
    EXPECT_EQ(game.send("dump " + (away / "open.json").string()), "ok dump " + (away / "open.json").string())
        << "the game is still running";
    const auto open = readJsonFile((away / "open.json").string());
    ASSERT_TRUE(open);
    EXPECT_NE(noticeText(*open).find("セーブできません"), std::string::npos) << noticeText(*open);

    // The folder is back: the next exit asks again, saves and ends.
    std::filesystem::remove(saveDir);
    // The file standing in for the folder must be removed before this, or the rename would find
    // its target taken by something that is not a folder.
    std::filesystem::rename(away, saveDir);
    last = sendEach(game, backKeyAndQuit());
    EXPECT_EQ(last.rfind("ok tap", 0), 0u) << last;
    EXPECT_EQ(game.finish(), 0);
}

TEST_F(DamagedSaveRun, AFolderEmptiedUnderTheRunningGameGetsEveryFileBack)
{
    writeStartedSave();
    InteractiveRun game(GAME, saveDir);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.send("wait 1"), "ok wait 1");
    EXPECT_EQ(game.send("tap 320 368"), "ok tap 320 368");
    EXPECT_EQ(game.send("wait 2"), "ok wait 2");
    // Moving the folder away and creating an empty one leaves the running game with a writable
    // place but none of its files.
    std::filesystem::rename(saveDir, saveDir.string() + "-away");
    std::filesystem::create_directories(saveDir);
    EXPECT_EQ(game.send("wait 12"), "ok wait 12");
    EXPECT_EQ(game.send("quit"), "ok quit");
    EXPECT_EQ(game.finish(), 0);
    // The moved folder lies beside saveDir, not inside it, so the test removes it itself.
    std::filesystem::remove_all(saveDir.string() + "-away");
    // These values were set before the run, and the new folder began empty, so they can only have
    // come from the memory of the running game.
    EXPECT_TRUE(onDisk("dataBool.db").at("FAS4665Q_3").asBool()) << "the stories seen are on disk again";
    EXPECT_TRUE(onDisk("dataBool.db").at("A35PDSCL").asBool());
    EXPECT_EQ(onDisk("dataint.db").at("OQIK48S6").asInt(), 3);
}

} // namespace
} // namespace e2e
