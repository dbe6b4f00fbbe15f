// The real program driven as a hostile tester would: writes that fail are errors,
// numbers out of range are refused, a clock jump while the game runs is time away,
// not play, and a second copy on one save folder does not start.

#include "HeadlessRun.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "support/StartedGameSave.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr int64_t kStartMs = 1767225600000;

bool hasLineStarting(const HeadlessRun& run, const std::string& start)
{
    for (const std::string& line : run.lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

class HostileDriverRun : public SaveFolderRun {};

TEST_F(HostileDriverRun, AShotThatCannotBeWrittenAndNumbersOutOfRangeAreErrors)
{
    const std::filesystem::path full = saveDir / "full.png";
    std::filesystem::create_symlink("/dev/full", full);
    const HeadlessRun run = HeadlessRun::run(
        GAME, "wait 1\nshot " + full.string() + "\nwait 1e18\nadvance-clock -1e300\nshot fine.png\nquit\n",
        {"--save-dir", (saveDir / "save").string()});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLineStarting(run, "error shot " + full.string() + ": "));
    EXPECT_TRUE(hasLineStarting(run, "error wait 1e18: "));
    EXPECT_TRUE(hasLineStarting(run, "error advance-clock -1e300: "));
    EXPECT_TRUE(hasLineStarting(run, "ok shot fine.png"));
    EXPECT_GT(std::filesystem::file_size(run.file("fine.png")), 1000u);
}

// Ten years with the window open and the computer asleep earn what ten years in
// the background earn, not ten years of play.
TEST_F(HostileDriverRun, AClockJumpWhileTheGameRunsIsSettledAsTimeAway)
{
    openLaterStartSave(saveDir, kStartMs);
    fixture::writeStartedGame(3, kStartMs);
    progress().setGameFlag(4, 0); // no raids, so the figures are the rates alone
    StorageManager::getInstance()->saveAndWait();
    const HeadlessRun run =
        HeadlessRun::run(GAME,
                         "wait 1\ntap 320 368\nwait 3\ndump before.json\nadvance-clock 315576000\nwait 20\n"
                         "dump after.json\nquit\n",
                         {"--save-dir", saveDir.string(), "--start-time", std::to_string(kStartMs)});
    ASSERT_EQ(run.exitStatus, 0);
    const auto before = readJsonFile(run.file("before.json"));
    const auto after = readJsonFile(run.file("after.json"));
    ASSERT_TRUE(before && after);
    const double gained =
        (*after)["store"]["double"]["SSDFA566"].number - (*before)["store"]["double"]["SSDFA566"].number;
    const double playingRate = productionRules().getCalcSecCount();
    EXPECT_GT(gained, 315576000.0 * productionRules().getCalcSecCountBack() * 0.9);
    EXPECT_LT(gained, 315576000.0 * playingRate / 2) << "not credited at the playing rate";
}

TEST_F(HostileDriverRun, ADumpOrShotNamingAFifoIsAnErrorAndNothingWaitsForAReader)
{
    const std::filesystem::path fifo = saveDir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const HeadlessRun run = HeadlessRun::run(GAME, "wait 0.5\ndump " + fifo.string() + "\nshot " + fifo.string() +
                                                       "\ndump fine.json\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLineStarting(run, "error dump " + fifo.string() + ": "));
    EXPECT_TRUE(hasLineStarting(run, "error shot " + fifo.string() + ": "));
    EXPECT_TRUE(hasLineStarting(run, "ok dump fine.json"));
}

TEST_F(HostileDriverRun, AScriptThatIsAFolderAnEmptySaveFolderAndASecondCopyEndWithStatusTwo)
{
    EXPECT_EQ(HeadlessRun::run(GAME, "quit\n", {"--script", "/"}).exitStatus, 2);
    EXPECT_EQ(HeadlessRun::run(GAME, "quit\n", {"--save-dir", ""}).exitStatus, 2);

    // The first copy holds the folder while it runs; the second leaves it alone.
    InteractiveRun first(GAME, saveDir);
    ASSERT_TRUE(first.started());
    EXPECT_EQ(first.send("wait 1"), "ok wait 1");
    const HeadlessRun second = HeadlessRun::run(GAME, "wait 1\nquit\n", {"--save-dir", saveDir.string()});
    EXPECT_EQ(second.exitStatus, 2);
    EXPECT_TRUE(second.lines.empty()) << "it ran no command";
    EXPECT_EQ(first.send("quit"), "ok quit");
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(HeadlessRun::run(GAME, "wait 1\nquit\n", {"--save-dir", saveDir.string()}).exitStatus, 0)
        << "the folder is free once the first copy ended";
}

} // namespace
} // namespace e2e
