// The save files and the analytics log of the real program across runs: what one
// run writes the next one reads, other readers of the format read it too, and a
// save file broken between runs is kept aside instead of being overwritten.

#include "HeadlessRun.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "PythonJson.h"
#include "engine/io/Plist.h"
#include "support/FileText.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
const char* const kFirstRun = "wait 1\ntap 320 368\nwait 1\nquit\n";
const char* const kLaterRun = "wait 1\nquit\n";

std::vector<Json> analyticsOf(const std::filesystem::path& saveFolder)
{
    std::vector<Json> reports;
    std::ifstream in(saveFolder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto report = parseJson(line);
        EXPECT_TRUE(report.has_value()) << "not JSON: " << line;
        if (report) reports.push_back(*report);
    }
    return reports;
}

class SaveFilesRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GAME.empty()) GTEST_SKIP() << "the game is not built";
        first = HeadlessRun::run(GAME, kFirstRun);
        ASSERT_EQ(first.exitStatus, 0);
        saves = first.folder / "save";
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!first.folder.empty()) std::filesystem::remove_all(first.folder, ignored);
        if (!later.folder.empty()) std::filesystem::remove_all(later.folder, ignored);
    }
    void runAgain() { later = HeadlessRun::run(GAME, kLaterRun, {"--save-dir", saves.string()}); }

    HeadlessRun first, later;
    std::filesystem::path saves;
};

TEST_F(SaveFilesRun, ALaterRunFindsTheSaveAndReportsItInTheSameLog)
{
    runAgain();
    ASSERT_EQ(later.exitStatus, 0);
    const auto reports = analyticsOf(saves);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front()["label"].text, "new_game");
    EXPECT_EQ(reports.front()["time_ms"].number, 1767225600000.0);
    int continued = 0;
    for (const auto& report : reports)
        continued += report["label"].text == "continue" ? 1 : 0;
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(pythonJsonHolds(saves / "analytics.jsonl",
                                "len(d) >= 2 and d[0]['label'] == 'new_game' and "
                                "list(d[0]) == ['time_ms', 'category', 'action', 'label', 'value']",
                                JsonLayout::Lines));
    EXPECT_TRUE(eng::plist::readFile((saves / "dataBool.db").string()).at("A35PDSCL").asBool());
}

TEST_F(SaveFilesRun, PythonsPlistlibReadsTheGamesSaveFiles)
{
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const std::string check = "python3 -c \"import plistlib,sys; d=sys.argv[1]; "
                              "b=plistlib.load(open(d+'/dataBool.db','rb')); "
                              "i=plistlib.load(open(d+'/dataint.db','rb')); "
                              "s=plistlib.load(open(d+'/dataString.db','rb')); "
                              "plistlib.load(open(d+'/dataDouble.db','rb')); "
                              "assert b['A35PDSCL'] is True; assert i['S6ASER6S_1'] == 1; "
                              "assert int(s['SSDF8966']) >= 1767225600000\" " +
                              saves.string();
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST_F(SaveFilesRun, ASaveFileBrokenBetweenRunsIsKeptAsideAndTheRestLoads)
{
    const std::string broken = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>OQIK48S6";
    std::ofstream(saves / "dataint.db", std::ios::binary) << broken;
    runAgain();
    ASSERT_EQ(later.exitStatus, 0);
    EXPECT_EQ(fixture::readText(saves / "dataint.db.corrupt"), broken);
    // The broken text is gone from the save's own name; what stands there now (if the
    // run changed any integer) is a whole file.
    if (std::filesystem::exists(saves / "dataint.db")) {
        EXPECT_TRUE(eng::plist::parseDocument(fixture::readText(saves / "dataint.db")).has_value());
    }
    EXPECT_TRUE(eng::plist::readFile((saves / "dataBool.db").string()).at("A35PDSCL").asBool());
}

bool boolOnDisk(const std::filesystem::path& saveFolder, const char* key)
{
    const auto map = eng::plist::readFile((saveFolder / "dataBool.db").string());
    const auto found = map.find(key);
    return found != map.end() && found->second.asBool();
}

// A harness may read the save as soon as these commands are acknowledged, while the
// program still runs (as a phone may stop a program in the background at once).
TEST(SaveFilesLive, BackgroundAndQuitAreAcknowledgedOnlyOnceTheSaveIsOnDisk)
{
    if (GAME.empty()) GTEST_SKIP() << "the game is not built";
    std::string folder = (std::filesystem::temp_directory_path() / "peace-live-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    {
        InteractiveRun game(GAME, folder);
        ASSERT_TRUE(game.started());
        EXPECT_EQ(game.send("wait 1"), "ok wait 1");
        EXPECT_EQ(game.send("background"), "ok background");
        EXPECT_TRUE(boolOnDisk(folder, "A35PDSCL"));
        EXPECT_TRUE(boolOnDisk(folder, "PSF665126")) << "the background marker";
        EXPECT_EQ(game.send("foreground"), "ok foreground");
        EXPECT_EQ(game.send("quit"), "ok quit");
        EXPECT_FALSE(boolOnDisk(folder, "PSF665126")) << "the return from the background";
        EXPECT_EQ(game.finish(), 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace e2e
