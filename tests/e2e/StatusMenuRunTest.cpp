// The status menu as a player reaches it on a later start: the menu button opens
// it, an item entry opens its popup, the guard is bought for peace and stands on
// the field; the reward code is typed; guard charges held while the game is away
// stop the first raids.

#include "DumpTaps.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Clock.h"
#include "engine/io/Plist.h"
#include "state/GameNumbers.h"
#include "state/GameSettings.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
// writeSave stamps the save with this same moment, so that no time has passed between the save and
// the launch.
constexpr long long kStartMs = 1767225600000; // the interactive runs' --start-time
const char* const kPeace = "SSDFA566";
const char* const kGuardCharges = "SESE55QP_1";
const char* const kBoostStock = "SEIWP5QP_2";

// A game past its tutorials in area 1, in free play, with `extra` applied.
void writeSave(const std::filesystem::path& folder, const std::function<void()>& extra)
{
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(1, kStartMs);
    extra();
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

// The save folder read back through the game's own getters.
void readSave(const std::filesystem::path& folder)
{
    eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
    StorageManager::getInstance()->setDirectory(folder.string() + "/");
}

// Drives the game one command at a time: send() returns the acknowledgement, and each step checks
// it before going on. A failed ASSERT in a helper leaves that helper only; the test is marked
// failed but runs on.
class StatusMenuRun : public SaveFolderRun {
protected:
    // Starts the game on the save, taps the splash and the menu button.
    void openMenu(InteractiveRun& game)
    {
        ASSERT_TRUE(game.started());
        ASSERT_EQ(game.send("wait 1"), "ok wait 1");
        ASSERT_EQ(game.send("tap 320 368"), "ok tap 320 368") << "the splash";
        ASSERT_EQ(game.send("wait 1"), "ok wait 1");
        ASSERT_EQ(game.send("tap 448 100"), "ok tap 448 100") << "the menu button";
        ASSERT_EQ(game.send("wait 0.5"), "ok wait 0.5");
    }
    void tap(InteractiveRun& game, const std::string& name)
    {
        // Aims by node name instead of coordinates, so these steps survive a change of layout. The
        // wait afterwards gives a popup time to open or close.
        ASSERT_TRUE(tapNamed(game, saveDir, name)) << name << " is not on the screen";
        ASSERT_EQ(game.send("wait 0.4"), "ok wait 0.4");
    }
    std::optional<Json> dump(InteractiveRun& game) { return dumpNow(game, saveDir); }
    void shot(InteractiveRun& game, const std::string& name)
    {
        // Pictures go into the save folder, so they vanish with it unless PEACE_KEEP_E2E is set.
        const std::string file = (saveDir / name).string();
        EXPECT_EQ(game.send("shot " + file), "ok shot " + file);
    }
};

// Depth first, the node itself before its children; nullptr when no node matches. The result
// points into `node`, so the dump it came from must outlive it.
const Json* findNodeByClass(const Json& node, const std::string& name)
{
    if (node["class"].text == name) return &node;
    for (const Json& child : node["children"].items) {
        if (const Json* found = findNodeByClass(child, name)) return found;
    }
    return nullptr;
}

TEST_F(StatusMenuRun, TheGuardIsBoughtFromTheMenuAndStandsOnTheField)
{
    writeSave(saveDir, []() { progress().setPeaceCount(5000.0); });
    InteractiveRun game(GAME, saveDir);
    openMenu(game);
    shot(game, "menu.png");
    tap(game, "item_entry_1");
    shot(game, "item1.png");
    const auto before = dump(game);
    ASSERT_TRUE(before);
    EXPECT_FALSE(findNodeByClass((*before)["scene"], "GuardSprite")->fields.at("shown").boolean);

    tap(game, "item_exchange");
    tap(game, "item_exchange");
    const auto bought = dump(game);
    ASSERT_TRUE(bought);
    shot(game, "item1-bought.png");
    EXPECT_EQ((*bought)["store"]["int"][kGuardCharges].number, 2);
    // The first two charges cost 500 and 900; the field makes a few peace meanwhile.
    const double spent = (*before)["store"]["double"][kPeace].number - (*bought)["store"]["double"][kPeace].number;
    EXPECT_NEAR(spent, 1400.0, 10.0);

    tap(game, "item_close");
    ASSERT_EQ(game.send("tap 560 790"), "ok tap 560 790") << "the menu's close tab";
    ASSERT_EQ(game.send("wait 0.5"), "ok wait 0.5");
    const auto field = dump(game);
    ASSERT_TRUE(field);
    const Json* guard = findNodeByClass((*field)["scene"], "GuardSprite");
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE((*guard)["shown"].boolean) << "the prince stands guard";
    EXPECT_EQ(findNodeByClass((*field)["scene"], "MenuStatusLayer"), nullptr) << "the menu has gone";
    shot(game, "field-guard.png");
    ASSERT_EQ(game.send("quit"), "ok quit");
    EXPECT_EQ(game.finish(), 0);

    const auto onDisk = eng::plist::readFile((saveDir / StorageManager::kIntFile).string());
    ASSERT_TRUE(onDisk.count(kGuardCharges));
    EXPECT_EQ(onDisk.at(kGuardCharges).asInt(), 2);
}

TEST_F(StatusMenuRun, TheRewardCodeTypedInTheMenuGivesThreeBoostsOnce)
{
    writeSave(saveDir, []() {});
    eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
    GameSettings::reload();
    const std::string code = "HappyPeace";
    ASSERT_TRUE(GameSettings::get().isRewardCode(code)) << "the shipped settings changed";
    {
        InteractiveRun game(GAME, saveDir);
        openMenu(game);
        tap(game, "reservation_entry");
        shot(game, "reservation-empty.png");
        ASSERT_EQ(game.send("type happypeace"), "ok type happypeace");
        tap(game, "reservation_ok");
        const auto refused = dump(game);
        ASSERT_TRUE(refused);
        const Json* error = findNodeByName((*refused)["scene"], "reservation_error");
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE((*error)["shown"].boolean);
        EXPECT_EQ((*refused)["store"]["int"][kBoostStock].number, 0);
        shot(game, "reservation-error.png");
        tap(game, "reservation_close");

        tap(game, "reservation_entry");
        ASSERT_EQ(game.send("type " + code), "ok type " + code);
        tap(game, "reservation_ok");
        const auto granted = dump(game);
        ASSERT_TRUE(granted);
        shot(game, "reservation-success.png");
        EXPECT_EQ((*granted)["store"]["int"][kBoostStock].number, 3);
        EXPECT_EQ((*granted)["store"]["int"]["FAS4665P_7"].number, 1);
        tap(game, "reservation_close");
        const auto reloaded = dump(game);
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(findNodeByName((*reloaded)["scene"], "reservation_entry"), nullptr) << "the entry has gone";
        ASSERT_EQ(game.send("quit"), "ok quit");
        EXPECT_EQ(game.finish(), 0);
    }
    // After a restart the entry stays gone and the stock as it was.
    InteractiveRun again(GAME, saveDir);
    openMenu(again);
    const auto later = dump(again);
    ASSERT_TRUE(later);
    EXPECT_EQ(findNodeByName((*later)["scene"], "reservation_entry"), nullptr);
    EXPECT_EQ((*later)["store"]["int"][kBoostStock].number, 3);
    ASSERT_EQ(again.send("quit"), "ok quit");
}

TEST_F(StatusMenuRun, GuardChargesStopTheFirstRaidsWhileTheGameIsAway)
{
    writeSave(saveDir, []() {
        inventory().setItemUse(ItemKind::Guard, 2);
        progress().setPeaceCount(100000.0);
    });
    {
        InteractiveRun game(GAME, saveDir);
        openMenu(game);
        ASSERT_EQ(game.send("tap 560 790"), "ok tap 560 790");
        ASSERT_EQ(game.send("background"), "ok background");
        // Nine hours hold two to five raids, 90 to 240 minutes apart.
        ASSERT_EQ(game.send("advance-clock 32400"), "ok advance-clock 32400");
        ASSERT_EQ(game.send("foreground"), "ok foreground");
        ASSERT_EQ(game.send("wait 1"), "ok wait 1");
        // The welcome back tells the absence first.
        tap(game, "summary_ok");
        ASSERT_EQ(game.send("tap 448 100"), "ok tap 448 100");
        ASSERT_EQ(game.send("wait 0.5"), "ok wait 0.5");
        // The raid history is the list's last cell.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(game.send("drag 320 100 320 740 0.3"), "ok drag 320 100 320 740 0.3");
        ASSERT_EQ(game.send("wait 1"), "ok wait 1");
        shot(game, "menu-history.png");
        ASSERT_EQ(game.send("quit"), "ok quit");
        EXPECT_EQ(game.finish(), 0);
    }
    readSave(saveDir);
    const int raids = playStatistics().getEnemyAttack();
    EXPECT_GE(raids, 2);
    EXPECT_LE(raids, 5);
    EXPECT_EQ(playStatistics().getEnemyProtect(), 2);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 0);
    // Oldest first: the two guarded raids, then those that cost peace.
    const int firstRow = 5 - raids;
    for (int row = firstRow; row < 5; ++row) {
        const bool guarded = row < firstRow + 2;
        EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(row), guarded ? "王子が守った!" : "---") << "row " << row;
    }
    EXPECT_LT(progress().getPeaceCount(), 100000.0 + 9 * 3600 * productionRules().getCalcSecCountBack())
        << "the later raids took peace";
}

} // namespace
} // namespace e2e
