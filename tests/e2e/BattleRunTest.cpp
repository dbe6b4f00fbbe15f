// Raids and battles played as a player plays them, through the headless driver:
// the attack button or a swipe up, both popups, taps during the countdown, the
// result, the next area; the enemy that comes and is tapped away; a game killed
// while a fallen fort's result shows.

#include "HeadlessRun.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Plist.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "state/SaveKeys.h"
#include "support/StartedGameSave.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // the runs' --start-time
const char* const kEnterMainScene = "frames 2\ntap 320 368\nwait 1\n";
// The first popup's start button (then the cut-in) and the second popup's, at the same place.
const char* const kFirstPopup = "wait 0.5\ntap 320 350\nwait 3\n";
const char* const kSecondPopup = "tap 320 350\nwait 0.3\n";
const char* const kConfirmResult = "tap 320 182\n";
// Ten taps on the dark field, a fifth of a second apart.
std::string tenTaps()
{
    std::string script;
    for (int i = 0; i < 10; ++i)
        script += "tap " + std::to_string(120 + 40 * i) + " " + std::to_string(200 + 30 * i) + "\nwait 0.2\n";
    return script;
}

// Taps that page through a talk to its end.
std::string throughTheStory()
{
    std::string script;
    for (int i = 0; i < 60; ++i)
        script += "tap 320 300\nwait 0.5\n";
    return script + "wait 1\n";
}

// A game past its tutorials in free play in area 1 with `peace`, the enemy `enemyInMs`
// away (negative: already due).
void writeSave(const std::filesystem::path& folder, double peace, long long enemyInMs = 3600000)
{
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(1, kStartMs);
    progress().setPeaceCount(peace);
    raidState().setEnemyTime(kStartMs + enemyInMs);
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

int countShown(const Json& node, const std::string& className)
{
    int count = node["class"].text == className && node["shown"].boolean ? 1 : 0;
    for (const Json& child : node["children"].items)
        count += countShown(child, className);
    return count;
}

const Json* findClass(const Json& node, const std::string& className)
{
    if (node["class"].text == className) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findClass(child, className)) return found;
    return nullptr;
}

// The second node of the class in drawing order (the pages' fields go by area).
const Json* secondOfClass(const Json& node, const std::string& className)
{
    int seen = 0;
    const Json* found = nullptr;
    const std::function<void(const Json&)> walk = [&](const Json& at) {
        if (found) return;
        if (at["class"].text == className && ++seen == 2) found = &at;
        for (const Json& child : at["children"].items)
            walk(child);
    };
    walk(node);
    return found;
}

std::string textOf(const Json& dump, const std::string& name)
{
    const Json* label = findNodeByName(dump["scene"], name);
    return label ? (*label)["text"].text : "(none)";
}

class BattleRun : public SaveFolderRun {
protected:
    HeadlessRun play(const std::string& script)
    {
        HeadlessRun run = HeadlessRun::run(GAME, kEnterMainScene + script + "quit\n", {"--save-dir", saveDir.string()});
        EXPECT_EQ(run.exitStatus, 0);
        for (const std::string& line : run.lines)
            EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
        return run;
    }

    [[nodiscard]] eng::ValueMap saved(const char* file) const
    {
        return eng::plist::readFile((saveDir / file).string());
    }

    // The battle of area 1 opened by `opening`, ten taps, the result confirmed.
    void fightAndWinArea1(const std::string& opening)
    {
        writeSave(saveDir, 2500.0);
        const HeadlessRun run = play(opening + kFirstPopup + "dump popup2.json\n" + kSecondPopup + tenTaps() +
                                     "wait 5\ndump result.json\n" + kConfirmResult + "wait 1\ndump next.json\n" +
                                     throughTheStory() + "dump field.json\n");
        const auto popup2 = readJsonFile(run.file("popup2.json"));
        const auto result = readJsonFile(run.file("result.json"));
        const auto next = readJsonFile(run.file("next.json"));
        ASSERT_TRUE(popup2 && result && next);
        ASSERT_NE(findClass((*popup2)["scene"], "BattleLayer"), nullptr) << "the battle did not open";
        ASSERT_NE(findClass((*result)["scene"], "ResultLayer"), nullptr) << "no result";
        EXPECT_EQ(textOf(*result, "result_taps"), "10回");
        // The peace of the moment: the save's 2,500 and a few seconds of production.
        const double inBattle = (*result)["store"]["double"][savekeys::kAttackInPeace].number;
        EXPECT_GE(inBattle, 2500.0);
        EXPECT_LT(inBattle, 2550.0);
        EXPECT_EQ(textOf(*result, "result_peace"), "2,504");
        EXPECT_EQ(textOf(*result, "result_fort"), "とりでがくずれた！");
        EXPECT_EQ((*result)["store"]["int"][savekeys::kGameMode].number, 4);

        // Confirmed: area 2 is current with a fresh fort, its story starts, its field is open.
        EXPECT_EQ(findClass((*next)["scene"], "ResultLayer"), nullptr);
        EXPECT_EQ((*next)["store"]["int"][savekeys::kNowAreaNumber].number, 2);
        EXPECT_NE(findClass((*next)["scene"], "TalkLayer"), nullptr) << "area 2's story plays";
        const auto ints = saved(StorageManager::kIntFile);
        const auto bools = saved(StorageManager::kBoolFile);
        const auto doubles = saved(StorageManager::kDoubleFile);
        ASSERT_TRUE(ints.count(savekeys::kNowAreaNumber) && doubles.count(savekeys::kAreaFortHp));
        EXPECT_EQ(ints.at(savekeys::kNowAreaNumber).asInt(), 2);
        EXPECT_TRUE(bools.at(std::string(savekeys::keys().areaClear(1))).asBool());
        EXPECT_EQ(ints.at(savekeys::kAttackTapCount).asInt(), 10);
        EXPECT_GT(doubles.at(savekeys::kAreaFortHp).asDouble(), 1800.0) << "area 2's fort, at full strength";

        // After its story the player is on area 2's page, whose people walk in.
        const auto field = readJsonFile(run.file("field.json"));
        ASSERT_TRUE(field);
        EXPECT_EQ(findClass((*field)["scene"], "TalkLayer"), nullptr) << "the story is over";
        EXPECT_EQ((*field)["store"]["int"][savekeys::kNowPage].number, 1);
        const Json* area2 = secondOfClass((*field)["scene"], "PeoplesLayer");
        ASSERT_NE(area2, nullptr);
        EXPECT_GT(countShown(*area2, "PeopleSprite"), 0);
    }
};

TEST_F(BattleRun, TheAttackButtonLeadsThroughTheBattleToTheNextArea) { fightAndWinArea1("tap 320 660\n"); }

TEST_F(BattleRun, ASwipeUpLeadsThroughTheBattleToTheNextArea) { fightAndWinArea1("drag 560 300 560 600 0.3\n"); }

TEST_F(BattleRun, AnEnemyThatIsDueComesAndRunsOffWhenTapped)
{
    writeSave(saveDir, 1000.0, -1000);
    InteractiveRun game(GAME, saveDir);
    ASSERT_TRUE(game.started());
    const auto send = [&game](const std::string& command) {
        EXPECT_EQ(game.send(command).rfind("ok ", 0), 0u) << command;
    };
    for (const char* command : {"frames 2", "tap 320 368", "wait 1"})
        send(command);
    const std::string raidFile = (saveDir / "raid.json").string();
    send("dump " + raidFile);
    const auto raid = readJsonFile(raidFile);
    ASSERT_TRUE(raid);
    const Json* enemy = findClass((*raid)["scene"], "EnemySprite");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE((*enemy)["shown"].boolean);
    EXPECT_EQ((*raid)["store"]["int"][savekeys::kEnemyStatus].number, 1);

    // Tapped where it stands now (the dump is of this very frame).
    const auto& rect = (*enemy)["rect"].items;
    send("tap " + std::to_string(static_cast<int>(rect[0].number + rect[2].number / 2)) + " " +
         std::to_string(static_cast<int>(rect[1].number + rect[3].number / 2)));
    const std::string chasedFile = (saveDir / "chased.json").string();
    const std::string goneFile = (saveDir / "gone.json").string();
    for (const std::string& command : {std::string("wait 0.5"), "dump " + chasedFile, std::string("wait 3"),
                                       "dump " + goneFile, std::string("quit")})
        send(command);
    EXPECT_EQ(game.finish(), 0);

    const auto chased = readJsonFile(chasedFile);
    const auto gone = readJsonFile(goneFile);
    ASSERT_TRUE(chased && gone);
    const Json& ints = (*chased)["store"]["int"];
    EXPECT_EQ(ints[savekeys::kEnemyStatus].number, 2);
    EXPECT_EQ(ints[savekeys::kEnemyDown].number, 1);
    EXPECT_EQ(ints[savekeys::kHistoryCounter].number, 1);
    EXPECT_EQ(ints[std::string(savekeys::keys().historyResult(0))].number, 2);
    EXPECT_EQ(countShown((*gone)["scene"], "EnemySprite"), 0);
    EXPECT_EQ((*gone)["store"]["int"][savekeys::kHistoryCounter].number, 1) << "one raid, recorded once";
}

TEST_F(BattleRun, AGameKilledWhileAFallenFortsResultShowsRestartsIntoTheResult)
{
    writeSave(saveDir, 2500.0);
    {
        InteractiveRun game(GAME, saveDir);
        ASSERT_TRUE(game.started());
        std::string script = std::string(kEnterMainScene) + "tap 320 660\n" + kFirstPopup + kSecondPopup + tenTaps() +
                             "wait 5\n"
                             "background\n"; // the result shows; the save is on disk once this is answered
        for (std::size_t at = 0, end; at < script.size(); at = end + 1) {
            end = script.find('\n', at);
            const std::string command = script.substr(at, end - at);
            ASSERT_EQ(game.send(command).rfind("ok ", 0), 0u) << command;
        }
        game.kill();
    }
    const HeadlessRun restart = play("dump restart.json\n");
    const auto dump = readJsonFile(restart.file("restart.json"));
    ASSERT_TRUE(dump);
    ASSERT_NE(findClass((*dump)["scene"], "ResultLayer"), nullptr);
    EXPECT_EQ(textOf(*dump, "result_taps"), "10回");
    EXPECT_EQ((*dump)["store"]["int"][savekeys::kGameMode].number, 4);
}

} // namespace
} // namespace e2e
