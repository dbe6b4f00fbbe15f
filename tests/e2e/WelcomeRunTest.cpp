// A player comes back to the game after hours away: the welcome back says how long
// it was and what the raids took and the guard stopped, on both screen classes; once
// it is closed the area menu shows the price of the next level on its button.

#include "DumpTaps.h"
#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Clock.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // the interactive runs' --start-time

// A game past its tutorials in area 1 with two guard charges and `peace` in hand.
void writeSave(const std::filesystem::path& folder, double peace)
{
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(1, kStartMs);
    inventory().setItemUse(ItemKind::Guard, 2);
    progress().setPeaceCount(peace);
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

// What the data table asks for area 1's second level.
double secondLevelPrice(const std::filesystem::path& scratch)
{
    openLaterStartSave(scratch, kStartMs);
    progress().setAreaLevel(1, 1);
    const double price = productionRules().getAreaLevelUpCountNextLv(1);
    eng::Clock::install(nullptr);
    return price;
}

const Json* findClass(const Json& node, const std::string& name)
{
    if (node["class"].text == name) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findClass(child, name)) return found;
    return nullptr;
}

const Json* findTag(const Json& node, int tag)
{
    if (static_cast<int>(node["tag"].number) == tag) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findTag(child, tag)) return found;
    return nullptr;
}

// The popup's rows, caption to value (its row tags start at 3100).
std::map<std::string, std::string> rowsOf(const Json& popup)
{
    std::map<std::string, std::string> rows;
    for (int tag = 3100;; tag += 2) {
        const Json* caption = findTag(popup, tag);
        const Json* value = findTag(popup, tag + 1);
        if (!caption || !value) return rows;
        rows[caption->operator[]("text").text] = value->operator[]("text").text;
    }
}

class WelcomeRun : public SaveFolderRun {
protected:
    void send(InteractiveRun& game, const std::string& command)
    {
        const std::string answer = game.send(command);
        EXPECT_EQ(answer, "ok " + command);
    }
    void shot(InteractiveRun& game, const std::string& name)
    {
        if (const char* folder = std::getenv("PEACE_MENU_SHOTS"))
            send(game, "shot " + std::string(folder) + "/" + name);
    }
    // Starts the game, plays a little, and comes back nine hours later.
    void playAndComeBack(InteractiveRun& game, bool tall)
    {
        ASSERT_TRUE(game.started());
        send(game, "wait 1");
        send(game, tall ? "tap 320 368" : "tap 320 280"); // the splash's start
        send(game, "wait 2");
        send(game, "background");
        send(game, "advance-clock 32400");
        send(game, "foreground");
        send(game, "wait 1");
    }
};

TEST_F(WelcomeRun, NineHoursAwayAreToldOnceAndThenTheAreaMenuShowsItsPrice)
{
    writeSave(saveDir, 0.0);
    const double price = secondLevelPrice(saveDir / "scratch");
    for (const char* size : {"640x1136", "640x960"}) {
        SCOPED_TRACE(size);
        std::filesystem::remove_all(saveDir / "save");
        std::filesystem::create_directories(saveDir / "save");
        for (const auto& file : std::filesystem::directory_iterator(saveDir))
            if (file.is_regular_file())
                std::filesystem::copy_file(file.path(), saveDir / "save" / file.path().filename());
        InteractiveRun game(GAME, saveDir / "save", {"--size", size});
        playAndComeBack(game, std::string(size) == "640x1136");
        shot(game, std::string("welcome-") + size + ".png");
        auto back = dumpNow(game, saveDir);
        ASSERT_TRUE(back);
        const Json* popup = findClass((*back)["scene"], "SummaryPopup");
        ASSERT_NE(popup, nullptr) << "the welcome back shows after the return";
        auto rows = rowsOf(*popup);
        EXPECT_EQ(rows["るすにしていた時間"], "9時間");
        EXPECT_EQ(rows["王子のガードでふせいだ"], "2回") << "the two charges stopped the first raids";
        EXPECT_EQ(rows["のこりのガード"], "0回分");
        const int raids = std::atoi(rows["オオカミがきた回数"].c_str());
        EXPECT_GE(raids, 3) << "nine hours hold three to six raids 90 to 240 minutes apart";
        EXPECT_LE(raids, 6);
        EXPECT_EQ(rows.count("オオカミにとられたピース"), 1u) << "the raids the guard did not stop took peace";
        EXPECT_EQ(rows["ふえたピース"].rfind('+', 0), 0u);

        ASSERT_TRUE(tapNamed(game, saveDir, "summary_ok"));
        send(game, "wait 0.5");
        auto closed = dumpNow(game, saveDir);
        ASSERT_TRUE(closed);
        EXPECT_EQ(findClass((*closed)["scene"], "SummaryPopup"), nullptr) << "one return, one summary";

        send(game, "tap 192 100"); // the area button
        send(game, "wait 0.5");
        shot(game, std::string("welcome-area-menu-") + size + ".png");
        auto menu = dumpNow(game, saveDir);
        ASSERT_TRUE(menu);
        const Json* areaMenu = findClass((*menu)["scene"], "MenuAreaLayer");
        ASSERT_NE(areaMenu, nullptr);
        const Json* row1 = findTag(*areaMenu, 104); // the first row's button
        ASSERT_NE(row1, nullptr);
        const Json* title = findClass(*row1, "Label");
        ASSERT_NE(title, nullptr);
        const double peace = (*menu)["store"]["double"]["SSDFA566"].number;
        const std::string expected =
            peace >= price ? "\n" + std::to_string(static_cast<long long>(price)) + "ピース" : "あと";
        EXPECT_NE((*title)["text"].text.find(expected), std::string::npos)
            << (*title)["text"].text << " against the table's price " << price << " with " << peace;
        send(game, "quit");
        EXPECT_EQ(game.finish(), 0);
    }
}

} // namespace
} // namespace e2e
