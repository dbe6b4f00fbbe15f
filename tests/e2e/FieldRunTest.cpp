// The field as a player reaches it on a later start: pages that turn after a drag of
// 100 points and snap back after 99, a swipe up that asks for the battle, the
// princess tapped with and without vitality, and a full field of people.

#include "HeadlessRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Clock.h"
#include "state/GameData.h"
#include "state/GameMode.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "state/StorageManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // the runs' --start-time
// The splash's start button, then a second for the main scene's fade.
const char* const kEnterMainScene = "frames 2\ntap 320 368\nwait 1\n";

// A game past its tutorials in free play, in `area`, with the areas up to it open and
// no raid due; `change` adjusts the save before it is written.
void writeSave(const std::filesystem::path& folder, int area, int level, const std::function<void()>& change = {})
{
    openLaterStartSave(folder, kStartMs);
    auto* store = StorageManager::getInstance();
    progress().setNowAreaNumber(area);
    progress().setGameMode(GameMode::FreePlay);
    progress().clearButtonMask();
    for (int flag = 0; flag <= 4; ++flag)
        progress().setGameFlag(flag, 1);
    for (int a = 0; a <= 13; ++a) {
        progress().setAreaLevel(a, a <= area ? level : 1);
        progress().setAreaEventFlag(a, a <= area);
        progress().setAreaClearFlag(a, a < area);
    }
    progress().setVitalityTime(kStartMs);
    progress().setVitalityGauge(gameData().getVitalityGaugeMax());
    progress().setMotivationTime(kStartMs);
    progress().setPeaceTime(kStartMs);
    progress().setPeaceCount(1000.0);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(area));
    // No raid during the runs: the enemy is an hour away.
    raidState().setEnemyTime(kStartMs + 3600000);
    raidState().setEnemyStatus(0);
    postingTimers().initTwitterTime();
    if (change) change();
    store->save();
    store->flush();
    eng::Clock::install(nullptr);
}

int countNodes(const Json& node, const std::string& className, bool shownOnly)
{
    int count = node["class"].text == className && (!shownOnly || node["shown"].boolean) ? 1 : 0;
    for (const Json& child : node["children"].items)
        count += countNodes(child, className, shownOnly);
    return count;
}

// The `nth` node of a class in drawing order (1 = the first), or null.
const Json* nthNodeOfClass(const Json& node, const std::string& className, int& nth)
{
    if (node["class"].text == className && --nth == 0) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = nthNodeOfClass(child, className, nth)) return found;
    return nullptr;
}
const Json* findNodeByClass(const Json& node, const std::string& className, int nth)
{
    return nthNodeOfClass(node, className, nth);
}

// How often the analytics log of the run reports `label`.
int countReports(const std::filesystem::path& saveFolder, const std::string& label)
{
    int count = 0;
    std::ifstream in(saveFolder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (auto report = parseJson(line); report && (*report)["label"].text == label) ++count;
    return count;
}

class FieldRun : public e2e::SaveFolderRun {
protected:
    HeadlessRun play(const std::string& script)
    {
        HeadlessRun run = HeadlessRun::run(GAME, kEnterMainScene + script + "quit\n",
                                           {"--save-dir", saveDir.string(), "--seed", "3"});
        EXPECT_EQ(run.exitStatus, 0);
        for (const std::string& line : run.lines)
            EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
        return run;
    }
};

TEST_F(FieldRun, APageTurnsAfterADragOf100PointsAndSnapsBackAfter99)
{
    writeSave(saveDir, 5, 10);
    // Starts on area 5's page (index 4). 99 points left: back; 100 left: area 6;
    // 100 right: area 5 again.
    const HeadlessRun run = play("drag 400 450 301 450 0.5\nwait 1\ndump a.json\n"
                                 "drag 400 450 300 450 0.5\nwait 1\ndump b.json\n"
                                 "drag 300 450 400 450 0.5\nwait 1\ndump c.json\n");
    const std::pair<const char*, int> pages[] = {{"a.json", 4}, {"b.json", 5}, {"c.json", 4}};
    for (auto [file, page] : pages) {
        const auto dump = readJsonFile(run.file(file));
        ASSERT_TRUE(dump) << file;
        EXPECT_EQ((*dump)["store"]["int"]["ISD5SDF31"].number, page) << file;
    }
}

TEST_F(FieldRun, ASwipeUpOfMoreThan250PointsOnTheCurrentPageAsksForTheBattle)
{
    writeSave(saveDir, 1, 10);
    // A downward swipe and one of 250 points do nothing; 300 points ask for the
    // battle (reported as area 1's swipe before the ask goes out).
    play("drag 560 800 560 300 0.3\nwait 0.5\n"
         "drag 560 300 560 550 0.3\nwait 0.5\n"
         "drag 560 300 560 600 0.3\nwait 0.5\n");
    EXPECT_EQ(countReports(saveDir, "event_034"), 1);
}

TEST_F(FieldRun, ThePrincessCheersOnlyWhileSheHasVitality)
{
    for (int vitality : {0, 1}) {
        writeSave(saveDir, 2, 10, [vitality]() { progress().setVitalityGauge(vitality); });
        const HeadlessRun run = play("tap 320 230\nwait 0.3\ndump after.json\n");
        const auto after = readJsonFile(run.file("after.json"));
        ASSERT_TRUE(after);
        EXPECT_EQ((*after)["store"]["int"]["S98A65F6"].number, 0) << "vitality " << vitality;
        EXPECT_EQ(countReports(saveDir, "vitality_spent"), vitality) << "vitality " << vitality;
        std::filesystem::remove(saveDir / "analytics.jsonl");
    }
}

TEST_F(FieldRun, AFullFieldShowsItsPeopleInDepthOrder)
{
    writeSave(saveDir, 6, 80, []() {
        for (int area = 1; area <= 12; ++area)
            progress().setAreaLevel(area, 80);
    });
    // Two people a second walk in until the 300 of level 80 are there.
    const HeadlessRun run = play("wait 160\ndump full.json\nshot full.png\n");
    const auto full = readJsonFile(run.file("full.json"));
    ASSERT_TRUE(full);
    const Json* field = findNodeByClass((*full)["scene"], "PeoplesLayer", 6);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(countNodes(*field, "PeopleSprite", true), 300);

    // Drawn back to front: each person on screen stands no higher than the one before
    // (give or take the frame's own move: the order is taken before the walks step).
    const Json& container = (*field)["children"].items.back();
    double previousMiddle = 1e9;
    int onScreen = 0;
    for (const Json& person : container["children"].items) {
        const auto& rect = person["rect"].items;
        if (!person["shown"].boolean || rect[0].number < -50 || rect[0].number > 640) continue;
        const double middle = rect[1].number + rect[3].number / 2;
        EXPECT_LE(middle, previousMiddle + 8.0);
        previousMiddle = middle;
        ++onScreen;
    }
    EXPECT_GT(onScreen, 250);
}

} // namespace
} // namespace e2e
