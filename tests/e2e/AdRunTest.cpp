// The advertising as a player meets it on a later start: the banner, the wall
// button and the icons over the main screen, the launch interstitial coming back
// every third launch or return, and the back key leaving through the exit
// interstitial with the game saved.

#include "HeadlessRun.h"
#include "Json.h"
#include "QuitQuestion.h"
#include "SaveFolderRun.h"
#include "app/MuteMark.h"
#include "engine/io/Clock.h"
#include "engine/io/Plist.h"
#include "engine/platform/PlayerSettings.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace e2e {
namespace {

// Drives the real game binary through scripted headless runs and judges the advertising by what
// the runs leave behind: JSON dumps, answered script lines, the exit status and the save folder.
// Each test first writes a save of a started game, then play() leads the run to the main scene
// before the test's own commands. A button's place is read from one run's dump and tapped in a
// later run, so where that later run must repeat the first, the folder is emptied and the save
// written anew. In a dump the ads stand under "overlay", the mute mark and the quit question under
// "notice", and the game's controls under "scene".
const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000;
// Ends in a newline, so a test's script is appended as it stands. The three seconds also let peace
// build up, which the tests of the saved peace count rely on.
const char* const kEnterMainScene = "frames 2\n"
                                    "tap 320 368   # the splash's start button\n"
                                    "wait 3        # the ads load meanwhile\n";

// Builds the save inside the test process through the game's own storage. It must be complete on
// disk before play() is called, because the game runs as a process of its own and sees only the
// folder. The last step takes the installed clock out again, so the rest of the test does not run
// on the save's time.
void writeLaterStartSave(const std::filesystem::path& folder)
{
    openLaterStartSave(folder, kStartMs);
    fixture::writeStartedGame(1, kStartMs);
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

// A null node and a node without a "shown" field both count as not shown.
// EXPECT_FALSE(isShown(...)) therefore also passes when the node is not in the dump; a test that
// needs it gone compares the pointer with nullptr instead.
bool isShown(const Json* node) { return node && node->fields.count("shown") && (*node)["shown"].boolean; }

// Null when the dump has no overlay as well as when the overlay lacks the name. Callers keep the
// dump alive for as long as they use the node.
const Json* overlayNode(const Json& dump, const std::string& name)
{
    if (!dump.fields.count("overlay")) return nullptr;
    return findNodeByName(dump["overlay"], name);
}

// The centre of a dumped node, as a tap command.
std::string tapOn(const Json& node)
{
    // The rect holds x, y, width and height in that order: 100, 200, 50, 40 gives a tap at 125,
    // 220.
    const Json& rect = node["rect"];
    return "tap " + std::to_string(rect[0].number + rect[2].number / 2) + " " +
           std::to_string(rect[1].number + rect[3].number / 2) + "\n";
}

struct Rect {
    double x, y, w, h;
};

Rect rectOf(const Json& node)
{
    const Json& rect = node["rect"];
    return {rect[0].number, rect[1].number, rect[2].number, rect[3].number};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x from 0
// to 100 against x from 100 to 150, 100 < 100 fails.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every enabled button of the scene.
void collectButtons(const Json& node, std::vector<Rect>& out)
{
    // Hidden buttons are left out too, since nothing can cover what is not on the screen. The walk
    // goes on into the children whether or not the node itself counted.
    if (node["class"].text == "Button" && node["enabled"].boolean && node["shown"].boolean) out.push_back(rectOf(node));
    for (const Json& child : node["children"].items)
        collectButtons(child, out);
}

// Reads the file on disk after the run, not a dump, so it proves that the game saved. A missing
// key gives -1, which fails the tests' "greater than 100" instead of passing unnoticed.
double storedDouble(const std::filesystem::path& folder, const char* key)
{
    const auto values = eng::plist::readFile((folder / "dataDouble.db").string());
    const auto found = values.find(key);
    return found == values.end() ? -1.0 : found->second.asDouble();
}

class AdRun : public SaveFolderRun {
protected:
    // Adds no "quit" and checks nothing itself: several tests expect the game to end before their
    // script does, so each judges the exit status and the answers on its own.
    HeadlessRun play(const std::string& script, std::vector<std::string> extra = {})
    {
        extra.insert(extra.begin(), {"--save-dir", saveDir.string()});
        return HeadlessRun::run(GAME, kEnterMainScene + script, extra);
    }
};

TEST_F(AdRun, TheMainScreenShowsTheBannerTheWallButtonAndTheIconsClearOfTheControls)
{
    writeLaterStartSave(saveDir);
    const HeadlessRun run = play("dump main.json\nshot main_ads.png\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("main.json"));
    ASSERT_TRUE(dump);
    const Json* banner = overlayNode(*dump, "house_ad_banner");
    const Json* wall = overlayNode(*dump, "house_ad_wall");
    const Json* icons = overlayNode(*dump, "house_ad_icons");
    // Stops the test here when an ad is missing, because the lines below dereference all three
    // nodes.
    ASSERT_TRUE(isShown(banner) && isShown(wall) && isShown(icons));
    // The launch is only the first request, and the interstitial waits for the third.
    EXPECT_EQ(overlayNode(*dump, "house_ad_interstitial"), nullptr);

    std::vector<Rect> buttons;
    collectButtons((*dump)["scene"], buttons);
    // Without this the overlap loops would pass with no button to compare.
    ASSERT_GE(buttons.size(), 4u) << "the button bar is not showing";
    for (const Json* ad : {banner, wall, icons})
        for (const Rect& button : buttons)
            EXPECT_FALSE(overlaps(rectOf(*ad), button)) << (*ad)["name"].text << " covers a control";

    // The wall button opens the wall of apps, which closes again.
    std::filesystem::remove_all(saveDir);
    // The first run has played on the folder, so the start is made the same again and the wall
    // button stands where the first dump showed it.
    std::filesystem::create_directories(saveDir);
    writeLaterStartSave(saveDir);
    const HeadlessRun walled = play(tapOn(*wall) + "dump wall.json\nshot wall.png\n");
    const auto wallDump = readJsonFile(walled.file("wall.json"));
    ASSERT_TRUE(wallDump);
    ASSERT_TRUE(isShown(overlayNode(*wallDump, "house_ad_wall_menu")));
    // The close button's place is known only from the wall's dump, so another run opens the wall
    // again and then taps there.
    const HeadlessRun closed =
        play(tapOn(*wall) + tapOn(*overlayNode(*wallDump, "house_ad_close")) + "dump closed.json\n");
    const auto closedDump = readJsonFile(closed.file("closed.json"));
    ASSERT_TRUE(closedDump);
    EXPECT_EQ(overlayNode(*closedDump, "house_ad_wall_menu"), nullptr);
}

TEST_F(AdRun, TheLaunchInterstitialShowsOnTheThirdLaunchOrReturnAndClosingItReturnsToPlay)
{
    writeLaterStartSave(saveDir);
    // The launch was the first request; each return adds one.
    const std::string returns = "background\nforeground\nwait 1\ndump first_return.json\n"
                                "background\nforeground\nwait 1\ndump second_return.json\nshot interstitial.png\n";
    const HeadlessRun opened = play(returns + "quit\n");
    ASSERT_EQ(opened.exitStatus, 0);
    const auto first = readJsonFile(opened.file("first_return.json"));
    const auto second = readJsonFile(opened.file("second_return.json"));
    ASSERT_TRUE(first && second);
    // Two requests so far, the launch and one return: still no interstitial.
    EXPECT_EQ(overlayNode(*first, "house_ad_interstitial"), nullptr);
    const Json* close = overlayNode(*second, "house_ad_close");
    ASSERT_TRUE(isShown(close)) << "no interstitial on the third request";
    // One launch and two returns make 3.
    EXPECT_EQ((*second)["store"]["int"]["IAPOADS11_1"].number, 3);

    // Again, closing it this time; the game then takes taps as before.
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);
    writeLaterStartSave(saveDir);
    // Repeats the same returns from the same save, so the interstitial is up again and its close
    // button is where the earlier dump had it.
    const HeadlessRun closed =
        play(returns + tapOn(*close) + "dump closed.json\ntap 320 300   # the princess\ndump played.json\nquit\n");
    ASSERT_EQ(closed.exitStatus, 0);
    for (const std::string& line : closed.lines)
        EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    const auto afterClose = readJsonFile(closed.file("closed.json"));
    const auto played = readJsonFile(closed.file("played.json"));
    ASSERT_TRUE(afterClose && played);
    EXPECT_EQ(overlayNode(*afterClose, "house_ad_interstitial"), nullptr);
    EXPECT_TRUE(isShown(overlayNode(*afterClose, "house_ad_banner")));
    // A tap on the princess costs vitality. A lower gauge than just after the closing shows that
    // the tap reached the scene and was not swallowed by a leftover ad.
    EXPECT_LT((*played)["store"]["int"][savekeys::kVitalityGauge].number,
              (*afterClose)["store"]["int"][savekeys::kVitalityGauge].number)
        << "the princess did not take the tap";
}

// Works as overlayNode does, on the separate "notice" tree.
const Json* noticeNode(const Json& dump, const std::string& name)
{
    if (!dump.fields.count("notice")) return nullptr;
    return findNodeByName(dump["notice"], name);
}

TEST_F(AdRun, TheMuteMarkShowsWhileTheSoundIsMutedAndCoversNoControl)
{
    writeLaterStartSave(saveDir);
    const HeadlessRun sounding = play("dump sounding.json\nquit\n");
    const auto heard = readJsonFile(sounding.file("sounding.json"));
    ASSERT_TRUE(heard);
    EXPECT_FALSE(isShown(noticeNode(*heard, MuteMark::kName))) << "no mark while the sound plays";

    eng::platform::PlayerSettings muted;
    // The setting is saved into the folder between the two runs, so the second start finds it
    // there beside the same game.
    muted.muted = true;
    ASSERT_TRUE(muted.save(saveDir.string() + "/"));
    const HeadlessRun silent = play("dump muted.json\nshot muted.png\nquit\n");
    const auto dump = readJsonFile(silent.file("muted.json"));
    ASSERT_TRUE(dump);
    const Json* mark = noticeNode(*dump, MuteMark::kName);
    ASSERT_TRUE(isShown(mark)) << "muted, the game says so";
    std::vector<Rect> buttons;
    collectButtons((*dump)["scene"], buttons);
    for (const Rect& button : buttons)
        EXPECT_FALSE(overlaps(rectOf(*mark), button)) << "the mark covers a control";
    for (const char* ad : {"house_ad_banner", "house_ad_wall", "house_ad_icons"})
        EXPECT_FALSE(overlaps(rectOf(*mark), rectOf(*overlayNode(*dump, ad)))) << "the mark covers " << ad;
}

TEST_F(AdRun, TheBackKeyAsksFirstAndGoingBackLeavesTheGamePlaying)
{
    writeLaterStartSave(saveDir);
    const HeadlessRun run = play("key back\nwait 0.3\ndump asked.json\nshot asked.png\n" + e2e::backKeyAndStay() +
                                 "wait 1\ndump back.json\n" + "key back\nwait 0.3\ndump again.json\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    // The last answer tells how far the script came. Had the back key ended the game, an earlier
    // command's answer would stand last.
    EXPECT_EQ(run.lines.back(), "ok quit") << "the game ran on until the script quit";
    const auto asked = readJsonFile(run.file("asked.json"));
    const auto back = readJsonFile(run.file("back.json"));
    const auto again = readJsonFile(run.file("again.json"));
    ASSERT_TRUE(asked && back && again);
    for (const char* name : {QuitQuestionLayer::kQuitButtonName, QuitQuestionLayer::kBackButtonName})
        EXPECT_TRUE(isShown(noticeNode(*asked, name))) << name;
    // The tap the helper aims at lands on the button the dump shows.
    const Rect quit = rectOf(*noticeNode(*asked, QuitQuestionLayer::kQuitButtonName));
    // The helper's aim is worked out for a 640 by 1136 screen. The one-by-one rectangle below
    // turns the overlap check into a test of whether that point lies on the button.
    const eng::Vec2 aim = QuitQuestionLayer::quitButtonPosition({640.f, 1136.f});
    EXPECT_TRUE(overlaps(quit, {aim.x, aim.y, 1, 1}));
    EXPECT_FALSE(isShown(overlayNode(*asked, "house_ad_close"))) << "no exit interstitial before the answer";

    // The question must be gone from the tree, not merely hidden.
    EXPECT_EQ(noticeNode(*back, QuitQuestionLayer::kName), nullptr) << "もどる closes the question";
    EXPECT_FALSE(isShown(overlayNode(*back, "house_ad_close")));
    EXPECT_TRUE(isShown(noticeNode(*again, QuitQuestionLayer::kQuitButtonName))) << "the next back key asks again";
}

TEST_F(AdRun, TheBackKeyLeavesThroughTheExitInterstitialWithTheGameSaved)
{
    writeLaterStartSave(saveDir);
    // This run only finds out where the ad's close button is; the next one starts from a fresh
    // save and taps it.
    const HeadlessRun first = play(e2e::backKeyAndQuit() + "dump exit.json\nshot exit.png\nquit\n");
    ASSERT_EQ(first.exitStatus, 0);
    const auto exit = readJsonFile(first.file("exit.json"));
    ASSERT_TRUE(exit);
    const Json* close = overlayNode(*exit, "house_ad_close");
    ASSERT_TRUE(isShown(close)) << "the exit interstitial did not show";

    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);
    writeLaterStartSave(saveDir);
    // Closing the ad ends the game.
    const HeadlessRun run = play(e2e::backKeyAndQuit() + "wait 1\n" + tapOn(*close) + "wait 1\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_FALSE(run.lines.empty());
    // The "wait 1" and "quit" after the tap go unanswered when the tap ends the game, so the tap's
    // answer stands last.
    EXPECT_EQ(run.lines.back().rfind("ok tap", 0), 0u) << "the game ran on after the exit: " << run.lines.back();
    // Three seconds of play and more were saved on the way out.
    EXPECT_GT(storedDouble(saveDir, savekeys::kPeaceCount), 100.0);
}

TEST_F(AdRun, TheBackKeyDuringTheExitInterstitialClosesItAsItsCloseButtonDoes)
{
    writeLaterStartSave(saveDir);
    const HeadlessRun run = play(e2e::backKeyAndQuit() + "wait 1\nkey back\nwait 1\nframes 1\nquit\n");
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_FALSE(run.lines.empty());
    // Three more commands follow this back key in the script; its answer is the last one only if
    // the game ended on it.
    EXPECT_EQ(run.lines.back().rfind("ok key back", 0), 0u)
        << "the game ran on after the back key: " << run.lines.back();
    EXPECT_GT(storedDouble(saveDir, savekeys::kPeaceCount), 100.0);
}

TEST_F(AdRun, WithTheExitSpotNotLoadedTheBackKeyEndsTheGameAtOnceWithTheGameSaved)
{
    writeLaterStartSave(saveDir);
    const std::string quit = e2e::backKeyAndQuit();
    const HeadlessRun run = play(quit + "wait 1\nquit\n", {"--ad-fail", "imobile:NETWORK"});
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_FALSE(run.lines.empty());
    // The answer echoes the command without its newline, while the helper's script keeps it, hence
    // the added one. If the script ended in "tap 320 400\n", the last answer would have to be "ok
    // tap 320 400", with the "wait 1" after it never answered.
    EXPECT_EQ(run.lines.back() + "\n", "ok " + quit.substr(quit.rfind("tap ")));
    EXPECT_GT(storedDouble(saveDir, savekeys::kPeaceCount), 100.0);
}

TEST_F(AdRun, WithAdsOffNothingIsDrawnAndTheInterstitialsStillComeAndGoInTheRecord)
{
    writeLaterStartSave(saveDir);
    const std::string quit = e2e::backKeyAndQuit();
    const HeadlessRun run = play("background\nforeground\nwait 1\nbackground\nforeground\nwait 1\ndump off.json\n" +
                                     quit + "wait 1\nquit\n",
                                 {"--no-ads"});
    ASSERT_EQ(run.exitStatus, 0);
    const auto dump = readJsonFile(run.file("off.json"));
    ASSERT_TRUE(dump);
    // Looks at the node "house_ads" rather than at single ads; absent or hidden both pass.
    EXPECT_FALSE(isShown(overlayNode(*dump, "house_ads")));
    // The requests are counted as they are with the ads on: one launch and two returns.
    EXPECT_EQ((*dump)["store"]["int"]["IAPOADS11_1"].number, 3);
    EXPECT_EQ(run.lines.back() + "\n", "ok " + quit.substr(quit.rfind("tap "))) << "the exit did not end the game";

    std::vector<std::string> interstitials;
    std::ifstream record(saveDir / "ads.jsonl");
    // The record holds one JSON object a line. Entries for other ads are checked for "drawn" and
    // then passed over; the interstitials' are kept in order, so a missing, doubled or swapped
    // opening or closing fails the comparison.
    for (std::string line; std::getline(record, line);) {
        const auto entry = parseJson(line);
        ASSERT_TRUE(entry) << line;
        EXPECT_FALSE((*entry)["drawn"].boolean);
        if ((*entry)["ad"].text == "interstitial")
            interstitials.push_back((*entry)["shown"].boolean ? "open" : "closed");
    }
    // The launch interstitial, then the exit's, each closed by itself.
    EXPECT_EQ(interstitials, (std::vector<std::string>{"open", "closed", "open", "closed"}));
}

} // namespace
} // namespace e2e
