// The real program on a save damaged between two runs, and on a save folder it
// cannot write: no new game over good files, the player told in a small notice,
// the driver answering with the error.

#include "HeadlessRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Plist.h"
#include "state/GameManager.h"
#include "support/FileText.h"
#include "support/StartedGameSave.h"

#include <fstream>
#include <gtest/gtest.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
// Handed to the save helpers as the moment of the save. play() starts the game at 1767229200000,
// which is 3,600,000 ms or one hour later.
constexpr int64_t kStartMs = 1767225600000;

// Every text shown in a dump's notice layer, joined.
std::string noticeText(const Json& dump)
{
    // Walks the notice tree with a stack of its own. The last child is taken first, so the joined
    // text does not follow the order on screen; callers may search it for a fragment but not
    // compare it whole.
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

// Each test calls writeStartedSave(), spoils files in saveDir and only then calls play(), because
// the damage has to lie between a finished save and the next start. onDisk() reads the files
// themselves, so it tells what the run left behind and not what it held in memory.
class DamagedSaveRun : public SaveFolderRun {
protected:
    // A game in area 3 with 5000 peace, saved twice so each file has a generation.
    void writeStartedSave()
    {
        auto& rm = openLaterStartSave(saveDir, kStartMs);
        // The first round writes 4000 and the second 5000, so the two saves differ in content.
        // saveAndWait() ends each round before the next one changes the values.
        for (const double peace : {4000.0, 5000.0}) {
            fixture::writeStartedGame(rm, 3, kStartMs);
            rm.setPeaceCount(peace);
            StorageManager::getInstance()->saveAndWait();
        }
    }
    HeadlessRun play(const std::string& script)
    {
        return HeadlessRun::run(GAME, script, {"--save-dir", saveDir.string(), "--start-time", "1767229200000"});
    }
    std::string file(const char* name) const { return (saveDir / name).string(); }
    eng::ValueMap onDisk(const char* name) const { return eng::plist::readFile(file(name)); }
};

TEST_F(DamagedSaveRun, ADamagedFileIsRestoredFromItsGenerationAndThePlayerIsTold)
{
    writeStartedSave();
    // Opening the stream truncates the file to zero bytes, and the temporary closes at the end of
    // the statement, so the game finds an empty file.
    std::ofstream(file("dataBool.db"), std::ios::binary) << "";
    // The notice is dumped before the tap that leaves the splash, so it has to be up within the
    // first second.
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
    // With the generation gone as well, nothing is left to restore the ints from, while the other
    // files stay whole.
    std::filesystem::remove(file("dataint.db.bak"));
    // The plist breaks off inside an open key, so it is not well-formed XML and cannot be read in
    // part.
    std::ofstream(file("dataint.db"), std::ios::binary) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>";
    const HeadlessRun run = play("wait 1\ndump notice.json\ntap 320 368\nwait 3\nbackground\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("notice.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find("はじめの状態"), std::string::npos) << noticeText(*dump);
    EXPECT_EQ(onDisk("dataint.db").at("FKSPK7QP").asInt(), GameManager::kSceneMainGame);
    // Production can only add to the 5000 saved last, so the bound is inclusive and has no upper
    // end.
    EXPECT_GE(onDisk("dataDouble.db").at("SSDFA566").asDouble(), 5000.0) << "the peace is kept";
    EXPECT_TRUE(onDisk("dataBool.db").at("FAS4665Q_3").asBool()) << "the stories seen are kept";
}

TEST_F(DamagedSaveRun, AFolderThatCannotBeWrittenIsReportedByTheDriverAndTheNotice)
{
    // A plain file at this path keeps a folder from being created there. Unlike permission bits,
    // this also holds when the tests run as root.
    const std::string blocked = (saveDir / "blocked").string();
    std::ofstream(blocked) << "a file where the save folder belongs";
    const HeadlessRun run =
        HeadlessRun::run(GAME, "wait 1\ntap 320 368\nwait 1\nbackground\nforeground\nwait 1\ndump failing.json\nquit\n",
                         {"--save-dir", blocked});
    ASSERT_EQ(run.exitStatus, 0);
    // The replies are searched by prefix, wherever they stand in the output. The refusal of
    // background must also name the path.
    bool backgroundRefused = false, quitRefused = false;
    for (const std::string& line : run.lines) {
        backgroundRefused |= line.rfind("error background: ", 0) == 0 && line.find(blocked) != std::string::npos;
        quitRefused |= line.rfind("error quit: ", 0) == 0;
    }
    EXPECT_TRUE(backgroundRefused);
    EXPECT_TRUE(quitRefused);
    const auto dump = readJsonFile(run.file("failing.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(noticeText(*dump).find(blocked), std::string::npos) << "the notice names the folder";
}

} // namespace
} // namespace e2e
