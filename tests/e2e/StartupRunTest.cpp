// The real program from a fresh or a later save: the splash, the new game it
// writes, and the saves on the way out.

#include "HeadlessRun.h"
#include "Json.h"
#include "QuitQuestion.h"
#include "engine/io/Plist.h"

#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000;  // the runs' --start-time
const char* const kTapStart = "tap 320 368\n"; // the start text on the tall splash

// A snapshot of the four store files, read once when it is built. Build it after the run has ended
// and its exit status is checked; later changes on disk do not show in it.
struct SaveFiles {
    eng::ValueMap ints, doubles, bools, strings;

    explicit SaveFiles(const HeadlessRun& run)
        : ints(eng::plist::readFile(run.file("save/dataint.db"))),
          doubles(eng::plist::readFile(run.file("save/dataDouble.db"))),
          bools(eng::plist::readFile(run.file("save/dataBool.db"))),
          strings(eng::plist::readFile(run.file("save/dataString.db")))
    {
    }
};

// The value under `key`, or a failure naming the key when the file lacks it.
const eng::Value& entry(const eng::ValueMap& map, const std::string& key)
{
    // Static because the function hands out a reference, which must outlive the call. The
    // reference to a found value points into `map`, so the map has to stay alive as long as the
    // result is used.
    static const eng::Value missing;
    const auto it = map.find(key);
    // EXPECT rather than ASSERT: gtest's ASSERT only works in functions returning void. The test
    // goes on with the default value, so one run can report several missing keys.
    EXPECT_NE(it, map.end()) << key << " is not in the file";
    return it == map.end() ? missing : it->second;
}

// Per-area, per-item and per-slot values have a key each: indexed("S6ASER6S", 3) gives
// "S6ASER6S_3".
std::string indexed(const char* prefix, int index) { return std::string(prefix) + "_" + std::to_string(index); }

// Returns the table by value. Callers keep it in a named variable before taking references to its
// inner maps, which would otherwise dangle.
eng::ValueMap dataTable(const char* name)
{
    return eng::plist::readFile(std::string(PEACE_TEST_RESOURCES) + "/lists/" + name);
}

std::string classOfScreen(const Json& dump) { return dump["scene"]["children"][0]["class"].text; }

class StartupRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GAME.empty()) GTEST_SKIP() << "the game is not built";
    }
};

TEST_F(StartupRun, AFreshSaveShowsTheSplashAndATapWritesTheWholeNewGame)
{
    // The first dump comes before the tap and the second a second after it, so one run shows the
    // screens on both sides of the change. The save files are read only once the program has
    // ended.
    const HeadlessRun run = HeadlessRun::run(GAME, std::string("frames 2\ndump splash.json\n") + kTapStart +
                                                       "wait 1\ndump after.json\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto splash = readJsonFile(run.file("splash.json"));
    const auto after = readJsonFile(run.file("after.json"));
    ASSERT_TRUE(splash && after);
    EXPECT_EQ(classOfScreen(*splash), "TopScene");
    EXPECT_EQ(classOfScreen(*after), "OpeningScene");

    const SaveFiles save(run);
    EXPECT_TRUE(entry(save.bools, "A35PDSCL").asBool());
    EXPECT_EQ(entry(save.ints, "FKSPK7QP").asInt(), 0) << "the opening comes next";
    EXPECT_EQ(entry(save.ints, "OQIK48S6").asInt(), 0) << "the tutorial area";
    EXPECT_EQ(entry(save.ints, "FSFSSFQP").asInt(), 0) << "game mode";
    EXPECT_EQ(entry(save.ints, "MASK665Q").asInt(), 0) << "button mask";
    // Areas 0 to 13 inclusive, fourteen keys for each prefix. Since entry() fails on an absent
    // key, these loops also prove that the new game writes its zeros and falses out instead of
    // leaving them to a default.
    for (int area = 0; area <= 13; ++area) {
        EXPECT_EQ(entry(save.ints, indexed("S6ASER6S", area)).asInt(), 1);
        EXPECT_FALSE(entry(save.bools, indexed("PAI48R6S", area)).asBool());
        EXPECT_FALSE(entry(save.bools, indexed("FAS4665Q", area)).asBool());
    }
    for (int rare = 1; rare <= 24; ++rare)
        EXPECT_EQ(entry(save.ints, indexed("PAREAR5S", rare)).asInt(), 0);
    for (int item = 1; item <= 3; ++item) {
        EXPECT_EQ(entry(save.ints, indexed("SEIWP5QP", item)).asInt(), 0);
        EXPECT_EQ(entry(save.ints, indexed("SESE55QP", item)).asInt(), 0);
    }
    for (int flag = 0; flag < 16; ++flag)
        EXPECT_EQ(entry(save.ints, indexed("FAS4665P", flag)).asInt(), 0);
    // 1767225600000 ms / 1000 = 1767225600, which still fits a 32-bit int; the milliseconds would
    // not.
    EXPECT_EQ(entry(save.ints, "IAPOWI01").asInt(), kStartMs / 1000) << "birthday in seconds";
    // Raid history: every slot an empty raid, and the ring starts over.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(entry(save.ints, indexed("IAPOWI10", slot)).asInt(), 0);
    EXPECT_EQ(entry(save.ints, "IAPOWI11").asInt(), 0);
    EXPECT_EQ(entry(save.doubles, "S589Dq96P").asDouble(), 1.0) << "magnification";

    // The expected amounts come from the shipped tables, not from literals, so a change of balance
    // in the data does not break the test.
    const auto gameTable = dataTable("db_game_parameter.plist");
    const auto& game = gameTable.at("game").asValueMap();
    const double initialPeace = game.at("init_peace").asDouble();
    EXPECT_EQ(entry(save.doubles, "SSDFA566").asDouble(), initialPeace);
    EXPECT_EQ(entry(save.doubles, "IAPOWI00").asDouble(), initialPeace);
    EXPECT_EQ(entry(save.ints, "S98A65F6").asInt(), game.at("time_gauge_max").asInt()) << "vitality full";
    EXPECT_EQ(entry(save.ints, "SI8468PP").asInt(), 0) << "motivation";
    const auto areaTable = dataTable("db_stage_parameter.plist");
    const auto& areas = areaTable.at("scene").asValueMap();
    EXPECT_EQ(entry(save.doubles, "PSDF8126").asDouble(), areas.at("area_1").asValueMap().at("hp").asDouble());
    // Unlike the birthday, these are milliseconds kept as decimal text, here "1767225600000". They
    // must equal the start time exactly, although the tap comes after two frames.
    for (const char* timeBase : {"SSDF8966", "SSDFA5A7", "SS87A5A8", "SWIKKFIE"})
        EXPECT_EQ(entry(save.strings, timeBase).asString(), std::to_string(kStartMs)) << timeBase;

    EXPECT_FALSE(entry(save.bools, "PSF665126").asBool()) << "background marker";
    // Launching marks the foreground after the new game, for the main scene to settle.
    EXPECT_TRUE(entry(save.bools, "PS4A55126").asBool()) << "foreground marker";
}

TEST_F(StartupRun, QuittingOnTheSplashSavesWhatLaunchingChanged)
{
    // Three ways out, each with a run of its own: the quit command, the back key with its
    // question, and a script that simply ends without quitting. The ending is added to the failure
    // messages to tell which one broke.
    for (const std::string& ending :
         {std::string("quit\n"), e2e::backKeyAndQuit() + "frames 1\nquit\n", std::string()}) {
        const HeadlessRun run = HeadlessRun::run(GAME, "frames 1\n" + ending);
        ASSERT_EQ(run.exitStatus, 0) << ending;
        const SaveFiles save(run);
        EXPECT_TRUE(entry(save.bools, "A35PDSCL").asBool()) << ending;
        EXPECT_TRUE(entry(save.bools, "PS4A55126").asBool())
            << "the foreground marker is only saved at the end; " << ending;
    }
}

// Makes a save with one run, edits two of its files in between, and starts a second run on the
// same folder.
TEST_F(StartupRun, ALaterStartLeadsStraightToTheMainSceneAndKeepsTheSave)
{
    const HeadlessRun first = HeadlessRun::run(GAME, std::string(kTapStart) + "wait 1\nquit\n");
    ASSERT_EQ(first.exitStatus, 0);
    // The end of the opening makes the main scene the next one, and play goes on.
    auto ints = eng::plist::readFile(first.file("save/dataint.db"));
    // A new game leaves this at 0, as the first test checks. The whole map is read, changed in one
    // place and written back, so that the other keys survive.
    ints["FKSPK7QP"] = eng::Value(1);
    ASSERT_TRUE(eng::plist::writeFile(first.file("save/dataint.db"), ints));
    auto doubles = eng::plist::readFile(first.file("save/dataDouble.db"));
    doubles["SSDFA566"] = eng::Value(4321.0);
    ASSERT_TRUE(eng::plist::writeFile(first.file("save/dataDouble.db"), doubles));

    // --save-dir points the second run at the first run's save, while its dump lands in its own
    // folder; hence later.file() below. The splash still has to be tapped.
    const HeadlessRun later =
        HeadlessRun::run(GAME, std::string("frames 1\n") + kTapStart + "wait 1\ndump after.json\nquit\n",
                         {"--save-dir", first.file("save")});
    ASSERT_EQ(later.exitStatus, 0);
    const auto after = readJsonFile(later.file("after.json"));
    ASSERT_TRUE(after);
    EXPECT_EQ(classOfScreen(*after), "MainGameScene");
    EXPECT_EQ((*after)["store"]["int"]["FKSPK7QP"].number, 1.0);
    // The stored peace goes on growing from where it was: no new game over a later start.
    const double peace = (*after)["store"]["double"]["SSDFA566"].number;
    // The window is 4321 up to but not including 4421: less means the stored peace was lost or
    // replaced, more means it grew by more than a moment's play.
    EXPECT_GE(peace, 4321.0);
    EXPECT_LT(peace, 4321.0 + 100.0) << "a moment of play on top, not a new game";
}

} // namespace
} // namespace e2e
