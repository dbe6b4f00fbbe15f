// The area and story menus as a player uses them on a later start, with real taps
// on the real program and data: levels bought in the area menu's popup, a story
// replayed from the story menu, and the profile cards of the collection.

#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "app/QuitQuestionLayer.h"
#include "engine/io/Clock.h"
#include "state/GameData.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
// The saves are written under this same time, so the program starts at the moment its save was
// made.
constexpr long long kStartMs = 1767225600000; // InteractiveRun's --start-time

// Taps on the tall screen: the splash, the button bar, the menus' first rows, the
// level-up popup and the story window.
const char* const kTapSplash = "tap 320 368";
const char* const kTapAreaButton = "tap 192 100";
const char* const kTapStoryButton = "tap 320 100";
const char* const kTapAreaRow1 = "tap 514 590";   // area 1's row button
const char* const kTapLevelUp = "tap 320 308";    // inside the popup's box
const char* const kTapPopupClose = "tap 590 936"; // the popup's close button
const char* const kTapMenuClose = "tap 560 790";  // the shutter's close tab
const char* const kTapStoryRow1 = "tap 160 482";  // row 1's replay button
const char* const kTapRare1 = "tap 385 482";      // row 1's left collection button
const char* const kTapRare2 = "tap 545 482";      // and its right one
const char* const kTapCardClose = "tap 590 1006"; // the card's close button
const char* const kTapTalk = "tap 320 339";
const char* const kTapClearClose = "tap 590 756"; // the clear popup's close button
// The store keeps one level for each area, under the base key with an underscore and the area
// number added.
const std::string kArea1Level = std::string(savekeys::kAreaLevel) + "_1";

// Looks at the node before its children, so the outermost match wins. A missing class or child
// list reads as empty and simply ends that branch. The result points into the tree, so a dump has
// to be kept in a variable for as long as the node is used.
const Json* findClass(const Json& node, const std::string& name)
{
    if (node["class"].text == name) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findClass(child, name)) return found;
    return nullptr;
}

// Searches direct children only. A child without a tag reads as 0, so a search for tag 0 would
// match it too.
const Json* childTagged(const Json& node, int tag)
{
    for (const Json& child : node["children"].items)
        if (static_cast<int>(child["tag"].number) == tag) return &child;
    return nullptr;
}

// The texts of every label under `node`, in drawing order.
void collectTexts(const Json& node, std::vector<std::string>& texts)
{
    // A label is added before anything below it, so the first text of a card is that of its first
    // label, which the collection test compares with the character's name.
    if (node["class"].text == "Label") texts.push_back(node["text"].text);
    for (const Json& child : node["children"].items)
        collectTexts(child, texts);
}

// A null node gives an empty list, so a card that did not open fails the caller's check for texts
// instead of being dereferenced.
std::vector<std::string> textsUnder(const Json* node)
{
    std::vector<std::string> texts;
    if (node) collectTexts(*node, texts);
    return texts;
}

// A game past its tutorials in free play in area 1 (area 0 cleared), `peace` in
// hand and the first rare character caught three times.
void writeSave(const std::filesystem::path& folder, double peace)
{
    // The store has to be opened on the folder first, because the setters below write into
    // whichever store is open.
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(1, kStartMs);
    progress().setAreaClearFlag(0, true);
    progress().setPeaceCount(peace);
    rareProgress().setRareFind(1, 3);
    // The game is a separate process that reads the files itself, so they are saved and flushed
    // before it is launched.
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

// The peace the next `levels` levels of area 1 cost from level 1, read from the data.
std::vector<double> pricesOfArea1(const std::filesystem::path& scratch, int levels)
{
    openLaterStartSave(scratch, kStartMs);
    std::vector<double> prices;
    for (int level = 1; level <= levels; ++level) {
        // The price follows from the stored level, so the level is set before each question. With
        // levels at 5 this reads the steps from 1 to 2 up to 5 to 6.
        progress().setAreaLevel(1, level);
        prices.push_back(productionRules().getAreaLevelUpCountNextLv(1));
    }
    // The loop leaves the area at the last level asked about; this puts it back where the prices
    // start.
    progress().setAreaLevel(1, 1);
    eng::Clock::install(nullptr);
    return prices;
}

// Each test writes its save in this process and then plays it in a child process, looking at the
// result through dumps. The helpers report a refused command with EXPECT, so the test goes on and
// the later checks still run.
class MenuRun : public SaveFolderRun {
protected:
    // Sends `command` and expects it carried out.
    void send(const std::string& command)
    {
        // An empty answer, which means the program has gone, fails this check as well as an error
        // line does.
        const std::string answer = game->send(command);
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << command << ": " << answer;
    }
    Json dump(const std::string& name)
    {
        const std::string path = (saveDir / (name + ".json")).string();
        send("dump " + path);
        // send has returned by now, so the file is read only after the program has answered the
        // dump command.
        auto json = readJsonFile(path);
        EXPECT_TRUE(json) << name;
        // After a failed read the caller gets a null value in which every lookup finds nothing,
        // rather than an empty optional to dereference.
        return json ? *json : Json{};
    }
    // Shots for a person to look at, kept where PEACE_MENU_SHOTS points.
    void shot(const std::string& name)
    {
        if (const char* folder = std::getenv("PEACE_MENU_SHOTS"))
            send("shot " + std::string(folder) + "/" + name + ".png");
    }
    // The save must be complete before this call, since the program is started on saveDir here.
    // Two frames run before the splash is tapped, and a second passes before a test gives its own
    // commands.
    void startGame()
    {
        game = std::make_unique<InteractiveRun>(GAME, saveDir);
        ASSERT_TRUE(game->started());
        send("frames 2");
        send(kTapSplash);
        send("wait 1");
    }

    // Pages through the talk that shows, as a player would, until it has ended.
    bool talkThrough()
    {
        // At most 120 taps, 0.3 s apart, make 36 s of game time. A dump is taken only after every
        // fourth tap, the last one included, so a talk that ends on the fifth tap is noticed after
        // the eighth. Up to three further taps can therefore land on whatever follows the talk.
        for (int tap = 0; tap < 120; ++tap) {
            send(kTapTalk);
            send("wait 0.3");
            if (tap % 4 == 3 && !findClass(dump("talk")["scene"], "TalkLayer")) return true;
        }
        return false;
    }

    // When an ASSERT ends a test early, the destructor ends the program. Tests that get through
    // call finish themselves to check the exit status.
    std::unique_ptr<InteractiveRun> game;
};

TEST_F(MenuRun, FiveLevelsBoughtInTheAreaMenuCostTheirPricesAndRaiseTheRate)
{
    const std::vector<double> prices = pricesOfArea1(saveDir / "scratch", 5);
    double total = 0;
    for (double price : prices)
        total += price;
    // The 5 on top of the prices lets the fifth level be paid for without relying on what play
    // earns meanwhile.
    writeSave(saveDir, total + 5.0);
    startGame();

    const Json before = dump("before");
    shot("main");
    send(kTapAreaButton);
    send("wait 0.5");
    const Json menu = dump("menu");
    shot("area_menu");
    const Json* areaMenu = findClass(menu["scene"], "MenuAreaLayer");
    ASSERT_NE(areaMenu, nullptr) << "the area button opens the area menu";

    send(kTapAreaRow1);
    send("wait 0.3");
    shot("level_up_popup");
    const Json opened = dump("popup");
    const Json* popup = findClass(opened["scene"], "MenuPopupLvUpLayer");
    ASSERT_NE(popup, nullptr) << "area 1's row opens its level-up popup";
    // The window is a direct child of the popup and the labels are direct children of the window,
    // so the tags are looked up in two steps.
    const Json* window = childTagged(*popup, 2000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ((*childTagged(*window, 2002))["text"].text, "Lv 1");
    EXPECT_EQ((*childTagged(*window, 2008))["text"].text, "10");

    // One press for each price added up in total, which takes the area from level 1 to level 6.
    for (int press = 0; press < 5; ++press) {
        send(kTapLevelUp);
        send("wait 0.1");
    }
    const Json bought = dump("bought");
    shot("level_up_bought");
    // The popup stays open between purchases and is looked up again here, because the nodes of the
    // earlier dump still hold the old texts.
    const Json* boughtWindow = childTagged(*findClass(bought["scene"], "MenuPopupLvUpLayer"), 2000);
    EXPECT_EQ((*childTagged(*boughtWindow, 2002))["text"].text, "Lv 6");
    EXPECT_EQ(bought["store"]["int"][kArea1Level].number, 6) << "area 1 at level 6 in the save";
    // Peace went down by the five prices; play added a little meanwhile.
    const double spent = before["store"]["double"][savekeys::kPeaceCount].number -
                         bought["store"]["double"][savekeys::kPeaceCount].number;
    // Income between the two dumps only makes spent smaller, so total is the ceiling and the 50 is
    // the room left for that income. With a total of 1000 and 3 earned, spent would be 997.
    EXPECT_GT(spent, total - 50.0);
    EXPECT_LE(spent, total);

    send(kTapPopupClose);
    send("wait 0.3");
    send(kTapMenuClose);
    send("wait 0.5");
    const Json after = dump("after");
    EXPECT_EQ(findClass(after["scene"], "MenuAreaLayer"), nullptr) << "the close tab closes the menu";
    const auto rateText = [](const Json& dump) { return (*findNodeByName(dump["scene"], "peace_rate"))["text"].text; };
    EXPECT_NE(rateText(after), rateText(before));
    // stod stops at the first character that is not part of the number, so a label such as "1.00/秒
    // 100%" is compared as 1.00.
    EXPECT_GT(std::stod(rateText(after)), std::stod(rateText(before))) << "the HUD shows the higher rate";
    // No quit command is sent: the end of the input alone has to end the program with status 0.
    EXPECT_EQ(game->finish(), 0);
}

TEST_F(MenuRun, TheBackKeyClosesThePopupThenTheMenuAndOnlyThenAsksToQuit)
{
    writeSave(saveDir, 1000.0);
    startGame();
    send(kTapAreaButton);
    send("wait 0.5");
    send(kTapAreaRow1);
    send("wait 0.3");
    ASSERT_NE(findClass(dump("popup")["scene"], "MenuPopupLvUpLayer"), nullptr);

    send("key back");
    send("wait 0.5");
    const Json popupClosed = dump("popup_closed");
    EXPECT_EQ(findClass(popupClosed["scene"], "MenuPopupLvUpLayer"), nullptr) << "the popup closes first";
    EXPECT_NE(findClass(popupClosed["scene"], "MenuAreaLayer"), nullptr) << "the menu under it stays";
    // The quit question is looked for under the dump's notice, not in its scene. Having no notice
    // passes, and so does a notice without the question in it.
    EXPECT_FALSE(popupClosed.fields.count("notice") && findNodeByName(popupClosed["notice"], QuitQuestionLayer::kName));

    send("key back");
    send("wait 0.8");
    const Json menuClosed = dump("menu_closed");
    EXPECT_EQ(findClass(menuClosed["scene"], "MenuAreaLayer"), nullptr) << "then the menu closes";
    EXPECT_FALSE(menuClosed.fields.count("notice") && findNodeByName(menuClosed["notice"], QuitQuestionLayer::kName));

    send("key back");
    send("wait 0.3");
    shot("back_key_question");
    const Json asked = dump("asked");
    ASSERT_TRUE(asked.fields.count("notice"));
    EXPECT_NE(findNodeByName(asked["notice"], QuitQuestionLayer::kName), nullptr)
        << "with nothing open the back key asks whether to quit";
    EXPECT_EQ(game->finish(), 0);
}

TEST_F(MenuRun, AStoryReplayedFromTheStoryMenuPlaysAndLeavesTheGameAsItWas)
{
    writeSave(saveDir, 500.0);
    startGame();
    const Json before = dump("before");
    send(kTapStoryButton);
    send("wait 0.5");
    shot("story_menu");
    ASSERT_NE(findClass(dump("menu")["scene"], "MenuStoryLayer"), nullptr) << "the story button opens the story menu";

    send(kTapStoryRow1);
    send("wait 1.5");
    const Json playing = dump("playing");
    shot("story_replay");
    EXPECT_EQ(findClass(playing["scene"], "MenuStoryLayer"), nullptr) << "the replay closed the menu";
    ASSERT_NE(findClass(playing["scene"], "TalkLayer"), nullptr) << "the stage story plays";
    // The stored mode is 13 while the replay runs and has to be 1 again after the talk, so a
    // replay that did not restore it would show up below.
    EXPECT_EQ(playing["store"]["int"][savekeys::kGameMode].number, 13);

    ASSERT_TRUE(talkThrough()) << "the talk never ended";
    send("wait 1.5");
    const Json after = dump("after");
    shot("after_replay");
    const Json& ints = after["store"]["int"];
    EXPECT_EQ(ints[savekeys::kGameMode].number, 1) << "back in free play";
    EXPECT_EQ(ints[savekeys::kNowAreaNumber].number, 1);
    // Compared with the dump taken before the replay, so the check does not depend on the level
    // the save starts with.
    EXPECT_EQ(ints[kArea1Level].number, before["store"]["int"][kArea1Level].number);
    // Play goes on earning around the replay, so peace may have grown but must not have dropped.
    EXPECT_GE(after["store"]["double"][savekeys::kPeaceCount].number,
              before["store"]["double"][savekeys::kPeaceCount].number)
        << "a replay takes nothing";
    // A key that was never written also reads as 0, so this accepts a flag that is absent as well
    // as one stored as 0.
    EXPECT_EQ(ints[std::string(savekeys::kGameFlag) + "_5"].number, 0);
    EXPECT_EQ(game->finish(), 0);
}

TEST_F(MenuRun, TheCollectionShowsACaughtCharactersCardAndHidesAnUncaughtOne)
{
    writeSave(saveDir, 500.0);
    // The save is finished before the store moves to the scratch folder, so working out the
    // expected texts does not change what the game will load.
    openLaterStartSave(saveDir / "scratch", kStartMs);
    rareProgress().setRareFind(1, 3); // as in the save
    const std::string name = gameData().getRareName(1);
    const std::string profile = rareProgress().getRareMessage12(1);
    eng::Clock::install(nullptr);
    startGame();
    send(kTapStoryButton);
    send("wait 0.5");

    send(kTapRare1);
    send("wait 0.5");
    shot("card_caught");
    const Json caught = dump("caught");
    const std::vector<std::string> shown = textsUnder(findClass(caught["scene"], "MenuPopupRareLayer"));
    ASSERT_FALSE(shown.empty()) << "row 1's left button opens the first character's card";
    EXPECT_EQ(shown[0], name);
    // Only the name has a fixed place in the list; the profile may stand anywhere among the card's
    // labels.
    EXPECT_NE(std::find(shown.begin(), shown.end(), profile), shown.end()) << "three catches open the first profile";

    send(kTapCardClose);
    send("wait 0.3");
    send(kTapRare2);
    send("wait 0.5");
    shot("card_uncaught");
    const Json uncaught = dump("uncaught");
    const Json* card = findClass(uncaught["scene"], "MenuPopupRareLayer");
    const std::vector<std::string> hidden = textsUnder(card);
    // Texts were found only if the card was, so card can be dereferenced after this check.
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden[0], "？？？？");
    ASSERT_NE(findClass(*card, "ClippingNode"), nullptr) << "a dark silhouette";
    EXPECT_EQ(game->finish(), 0);
}

TEST_F(MenuRun, AStageStoryEndsWithItsClearPopupWhoseCloseButtonLeadsBackToPlay)
{
    writeSaveBeforeStage2(saveDir, kStartMs);
    startGame();
    // This save leads into the story by itself, so no menu is tapped before the talk is expected.
    send("wait 1");
    ASSERT_NE(findClass(dump("story")["scene"], "TalkLayer"), nullptr) << "area 2's story starts";
    ASSERT_TRUE(talkThrough()) << "the talk never ended";
    // The last taps of talkThrough may already fall on the clear popup. They land at 320 339, away
    // from its close button at 590 756, and the popup is expected to be still open.
    send("wait 0.6");
    const Json cleared = dump("cleared");
    shot("clear_popup");
    ASSERT_NE(findClass(cleared["scene"], "PopupClearLayer"), nullptr);
    EXPECT_EQ(cleared["store"]["int"][savekeys::kGameMode].number, 12);

    send(kTapClearClose);
    send("wait 0.5");
    const Json after = dump("after");
    EXPECT_EQ(findClass(after["scene"], "PopupClearLayer"), nullptr);
    EXPECT_EQ(after["store"]["int"][savekeys::kGameMode].number, 1) << "free play again";
    EXPECT_EQ(after["store"]["int"][savekeys::kNowAreaNumber].number, 2);
    // Opening a menu shows that the closed popup no longer keeps taps from the button bar.
    send(kTapAreaButton);
    send("wait 0.5");
    EXPECT_NE(findClass(dump("menu")["scene"], "MenuAreaLayer"), nullptr) << "and the menus open again";
    EXPECT_EQ(game->finish(), 0);
}

} // namespace
} // namespace e2e
