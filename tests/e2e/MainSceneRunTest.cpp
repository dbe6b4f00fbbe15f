// The main screen reached as a player reaches it on a later start: the splash is
// tapped, the main scene runs, and ten minutes of play grow the stored peace at the
// production rate while the HUD shows it.

#include "HeadlessRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Clock.h"
#include "engine/io/Plist.h"
#include "state/ProductionRules.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // the runs' --start-time

// Writes the four save files of a game past its tutorials, in free play in area 1,
// every time base at the start of the run; returns the production rates it gives.
struct Rates {
    double playing = 0.0;
    double away = 0.0;
};

Rates writeLaterStartSave(const std::filesystem::path& folder)
{
    openLaterStartSave(folder, kStartMs);
    auto* store = StorageManager::getInstance();
    // The enemy is an hour away: no raid during the run.
    fixture::writeStartedGame(1, kStartMs);
    store->saveDouble("IAPOWI00", 100.0);
    const Rates rates{productionRules().getCalcSecCount(), productionRules().getCalcSecCountBack()};
    store->save();
    store->flush();
    eng::Clock::install(nullptr);
    return rates;
}

class MainSceneRun : public e2e::SaveFolderRun {};

TEST_F(MainSceneRun, TenMinutesOfPlayGrowPeaceAtTheRateAndTheHudShowsIt)
{
    const double rate = writeLaterStartSave(saveDir).playing;
    ASSERT_GT(rate, 0.0);
    const HeadlessRun run = HeadlessRun::run(GAME,
                                             "frames 2\n"
                                             "tap 320 368   # the splash's start button\n"
                                             "wait 1\n"
                                             "dump start.json\n"
                                             "wait 600\n"
                                             "dump later.json\n"
                                             "shot main.png\n"
                                             "wait 5\n"
                                             "dump last.json\n"
                                             "quit\n",
                                             {"--save-dir", saveDir.string()});
    ASSERT_EQ(run.exitStatus, 0);
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;

    const auto start = readJsonFile(run.file("start.json"));
    const auto later = readJsonFile(run.file("later.json"));
    ASSERT_TRUE(start && later);
    ASSERT_NE(findNodeByName((*later)["scene"], "peace_count"), nullptr) << "the main scene is not showing";

    const double peaceBefore = (*start)["store"]["double"]["SSDFA566"].number;
    const double peaceAfter = (*later)["store"]["double"]["SSDFA566"].number;
    const double seconds = ((*later)["time_ms"].number - (*start)["time_ms"].number) / 1000.0;
    EXPECT_NEAR(seconds, 600.0, 0.1);
    // Credit comes in steps of a little more than 125 ms, so either end may lag by one.
    EXPECT_NEAR(peaceAfter - peaceBefore, rate * seconds, rate * 0.15);

    const Json* peaceLabel = findNodeByName((*later)["scene"], "peace_count");
    EXPECT_EQ((*peaceLabel)["text"].text, "700");
    EXPECT_TRUE((*peaceLabel)["shown"].boolean);
    const Json* rateLabel = findNodeByName((*later)["scene"], "peace_rate");
    ASSERT_NE(rateLabel, nullptr);
    EXPECT_EQ((*rateLabel)["text"].text, "1.00/秒 100%");
    const Json* fortLabel = findNodeByName((*later)["scene"], "fort_strength");
    ASSERT_NE(fortLabel, nullptr);
    EXPECT_NE((*fortLabel)["text"].text.find('/'), std::string::npos);
    // Scripts find the button bar by name, and a page not yet open names its land.
    for (const char* name : {"home", "area_menu", "story_menu", "status_menu", "wall", "attack"})
        EXPECT_NE(findNodeByName((*later)["scene"], name), nullptr) << name;
    const Json* lockedName = findNodeByName((*later)["scene"], "locked_area_name");
    ASSERT_NE(lockedName, nullptr);
    EXPECT_FALSE((*lockedName)["text"].text.empty());

    // Quitting saves the store as it is at the last frame, seconds after the last
    // save of the 10 s timer: nothing of the play is lost.
    const auto last = readJsonFile(run.file("last.json"));
    ASSERT_TRUE(last);
    const auto onDisk = eng::plist::readFile((saveDir / StorageManager::kDoubleFile).string());
    ASSERT_TRUE(onDisk.count("SSDFA566"));
    EXPECT_GT(onDisk.at("SSDFA566").asDouble(), peaceAfter);
    EXPECT_EQ(onDisk.at("SSDFA566").asDouble(), (*last)["store"]["double"]["SSDFA566"].number);
}

TEST_F(MainSceneRun, AnHourInTheBackgroundIsCreditedOnceAtTheAwayRate)
{
    const Rates rates = writeLaterStartSave(saveDir);
    ASSERT_GT(rates.away, 0.0);
    const HeadlessRun run = HeadlessRun::run(GAME,
                                             "frames 2\n"
                                             "tap 320 368\n"
                                             "wait 1\n"
                                             "dump before.json\n"
                                             "background\n"
                                             "advance-clock 3600\n"
                                             "foreground\n"
                                             "frames 1\n"
                                             "dump after.json\n"
                                             "wait 1\n"
                                             "dump settled.json\n"
                                             "quit\n",
                                             {"--save-dir", saveDir.string()});
    ASSERT_EQ(run.exitStatus, 0);
    const auto before = readJsonFile(run.file("before.json"));
    const auto after = readJsonFile(run.file("after.json"));
    const auto settled = readJsonFile(run.file("settled.json"));
    ASSERT_TRUE(before && after && settled);
    const auto peaceOf = [](const Json& dump) { return dump["store"]["double"]["SSDFA566"].number; };

    // The hour away at the away rate (the raids of the save are further apart than
    // an hour), plus at most a tick of play on either side.
    const double credited = peaceOf(*after) - peaceOf(*before);
    EXPECT_NEAR(credited, 3600.0 * rates.away, 0.3 * rates.playing + 0.2 * rates.away);
    EXPECT_FALSE((*after)["store"]["bool"]["PS4A55126"].boolean) << "the foreground marker is used up";
    // Play goes on at the playing rate; the hour is not credited a second time.
    EXPECT_NEAR(peaceOf(*settled) - peaceOf(*after), rates.playing, 0.3 * rates.playing);
}

} // namespace
} // namespace e2e
