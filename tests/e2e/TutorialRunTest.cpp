// The story's scripted steps played as a player plays them, through the headless
// driver: the test reads each dump, taps what the finger points at (the end of the
// finger that points), fights the battles, reads the talk on, and reads the save
// files back. The last story ends in free play in area 12; a game killed in the
// middle of a tutorial plays it again from the restart without a second gift.
// (The whole way through the four tutorials is the scripted player's run.)

#include "InteractiveRun.h"
#include "Json.h"
#include "SaveFolderRun.h"
#include "engine/io/Plist.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "support/StartedGameSave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string GAME = PEACE_TEST_BINARY;
constexpr long long kStartMs = 1767225600000; // the runs' --start-time

// Kept as the dump gives it, a corner and a size. A finger called finger_down has its pointing end
// at the small y edge, so y grows upward here.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] double midX() const { return x + w / 2; }
    [[nodiscard]] double midY() const { return y + h / 2; }
};

// The dump's rect array is read in the order x, y, width, height. Its numbers go to the game's tap
// command without conversion, so both must use the same coordinates.
Rect rectOf(const Json& node)
{
    const Json& r = node["rect"];
    return {r[0].number, r[1].number, r[2].number, r[3].number};
}

// Walks depth first, a node before its children, so the results come out in drawing order, and
// callers rely on that when they take the front or back element. With skipTalk a talk or action
// layer is left out together with everything below it. The pointers lead into the tree that was
// passed in, so the dump must outlive them.
void collect(const Json& node, const std::function<bool(const Json&)>& wanted, std::vector<const Json*>& out,
             bool skipTalk = false)
{
    const std::string& kind = node["class"].text;
    if (skipTalk && (kind == "TalkLayer" || kind == "EventActionLayer")) return;
    if (wanted(node)) out.push_back(&node);
    for (const Json& child : node["children"].items)
        collect(child, wanted, out, skipTalk);
}

// Gives the first match in the walk's order, or null when the tree holds none, so it also serves
// as a plain test of whether a layer is there.
const Json* first(const Json& root, const std::string& kind)
{
    std::vector<const Json*> found;
    collect(
        root, [&](const Json& n) { return n["class"].text == kind; }, found);
    return found.empty() ? nullptr : found.front();
}

// The tutorial's finger: the smallest picture showing on an action layer.
const Json* fingerIn(const Json& root)
{
    std::vector<const Json*> layers;
    collect(
        root, [](const Json& n) { return n["class"].text == "EventActionLayer"; }, layers);
    // Size is compared by area. With pictures of 640x1136 and 60x80 showing, the 60x80 one is
    // taken as the finger. The strict comparison keeps the earlier of two equal ones, and null
    // comes back when no visible picture is on an action layer.
    const Json* best = nullptr;
    for (const Json* layer : layers) {
        std::vector<const Json*> pictures;
        collect(
            *layer,
            [](const Json& n) { return n["class"].text == "Sprite" && n["shown"].boolean && n["opacity"].number > 0; },
            pictures);
        for (const Json* picture : pictures)
            if (!best || rectOf(*picture).w * rectOf(*picture).h < rectOf(*best).w * rectOf(*best).h) best = picture;
    }
    return best;
}

// The control under the end of the finger that points: the one that end is
// nearest to, front-most first among equals (later in drawing order).
const Json* controlAtTip(const Json& root, const Json& finger)
{
    const Rect f = rectOf(finger);
    const double tipX = f.midX();
    const double tipY = finger["name"].text == "finger_down" ? f.y : f.y + f.h;
    std::vector<const Json*> controls;
    // Skipping the talk and action layers keeps their own buttons from being taken for the target.
    // A disabled button is left out too, while enemy and rare sprites only have to be shown.
    collect(
        root,
        [](const Json& n) {
            const std::string& kind = n["class"].text;
            const bool pointable = kind == "Button" || kind == "EnemySprite" || kind == "RareSprite";
            return pointable && n["shown"].boolean && (kind != "Button" || n["enabled"].boolean);
        },
        controls, true);
    const Json* best = nullptr;
    double bestGap = 1e9;
    for (const Json* control : controls) {
        const Rect r = rectOf(*control);
        // The distance from the tip to the nearest edge, zero when the tip lies within the
        // control's span. For a control from x 100 to 150 and a tip at 170 the three values are
        // -70, 20 and 0, so dx is 20.
        const double dx = std::max({r.x - tipX, tipX - (r.x + r.w), 0.0});
        const double dy = std::max({r.y - tipY, tipY - (r.y + r.h), 0.0});
        const double gap = std::hypot(dx, dy);
        // Less-or-equal lets a later control replace an earlier one at the same distance, so where
        // two overlap under the tip, both with gap 0, the one drawn on top wins.
        if (gap <= bestGap) {
            bestGap = gap;
            best = control;
        }
    }
    // A control 40 or more away does not count as pointed at. The same test yields null when there
    // were no controls, since the gap then still has its huge starting value.
    return bestGap < 40 ? best : nullptr;
}

const Json* shownButtonIn(const Json& node)
{
    std::vector<const Json*> buttons;
    collect(
        node, [](const Json& n) { return n["class"].text == "Button" && n["shown"].boolean && n["enabled"].boolean; },
        buttons);
    // The last one in drawing order is the front-most, so a button covered by another in the same
    // layer is not chosen.
    return buttons.empty() ? nullptr : buttons.back();
}

// The classes on top of the main scene, for a failure message.
std::string screenOf(const Json& dump)
{
    std::string names;
    // Takes the first child of the dumped root as the main scene and names only its direct
    // children. The mode and area come from the store as floating numbers, so mode 7 prints as
    // 7.000000.
    const Json& scene = dump["scene"]["children"][0];
    names += scene["class"].text + " (mode " + std::to_string(dump["store"]["int"]["FSFSSFQP"].number) + ", area " +
             std::to_string(dump["store"]["int"]["OQIK48S6"].number) + "):";
    for (const Json& child : scene["children"].items)
        names += " " + child["class"].text;
    return names;
}

class TutorialRun : public SaveFolderRun {
protected:
    // A game whose opening has just been seen: the forest, nothing else done yet.
    void writeAfterTheOpening()
    {
        openLaterStartSave(saveDir, kStartMs);
        fixture::writeStartedGame(0, kStartMs);
        for (int flag = 1; flag <= 4; ++flag)
            progress().setGameFlag(flag, 0);
        for (int area = 0; area <= 13; ++area)
            progress().setAreaEventFlag(area, false);
        progress().setGameMode(GameMode::NewGame);
        StorageManager::getInstance()->save();
        StorageManager::getInstance()->flush();
        eng::Clock::install(nullptr);
    }

    void send(InteractiveRun& game, const std::string& command)
    {
        const std::string answer = game.send(command);
        // A fatal assertion in a helper leaves only the helper. The caller runs on after a refused
        // command, and the failure shows in the test's result with the command and its answer.
        ASSERT_EQ(answer.rfind("ok ", 0), 0u) << command << ": " << answer;
    }
    std::optional<Json> look(InteractiveRun& game)
    {
        // One file is written over at each look, but the parsed tree is returned by value. Two
        // looks can therefore be held side by side, as the gift test does with its before and
        // after.
        const std::string file = (saveDir / "look.json").string();
        if (game.send("dump " + file).rfind("ok ", 0) != 0) return std::nullopt;
        return readJsonFile(file);
    }
    void tapAt(InteractiveRun& game, double x, double y, double wait)
    {
        send(game, "tap " + std::to_string(x) + " " + std::to_string(y));
        send(game, "wait " + std::to_string(wait));
    }

    // The texts of the summaries the player read on the way.
    std::vector<std::string> summaryTexts;

    // One thing a player would do next; the step taken, for the failure message.
    std::string playOneStep(InteractiveRun& game, const Json& dump)
    {
        const Json& root = dump["scene"];
        if (const Json* result = first(root, "ResultLayer")) {
            if (const Json* button = shownButtonIn(*result))
                tapAt(game, rectOf(*button).midX(), rectOf(*button).midY(), 1);
            return "closed the result";
        }
        if (const Json* summary = first(root, "SummaryPopup")) {
            // The run's summary before the clear popup: read, then its OK goes on.
            std::vector<const Json*> parts;
            collect(
                *summary, [](const Json& n) { return n["class"].text == "Label" || n["name"].text == "summary_ok"; },
                parts);
            const Json* ok = nullptr;
            for (const Json* part : parts) {
                if ((*part)["name"].text == "summary_ok")
                    ok = part;
                else
                    summaryTexts.push_back((*part)["text"].text);
            }
            // A picture for a person to look at, where PEACE_MENU_SHOTS points.
            if (const char* folder = std::getenv("PEACE_MENU_SHOTS"))
                send(game, "shot " + std::string(folder) + "/run-summary.png");
            if (ok) tapAt(game, rectOf(*ok).midX(), rectOf(*ok).midY(), 1);
            return "closed the summary";
        }
        if (const Json* popup = first(root, "PopupClearLayer")) {
            // The small cross, not the posting button.
            std::vector<const Json*> buttons;
            collect(
                *popup, [](const Json& n) { return n["class"].text == "Button" && n["shown"].boolean; }, buttons);
            const Json* cross = nullptr;
            for (const Json* button : buttons)
                if (!cross || rectOf(*button).w < rectOf(*cross).w) cross = button;
            if (cross) tapAt(game, rectOf(*cross).midX(), rectOf(*cross).midY(), 1);
            return "closed the clear popup";
        }
        if (first(root, "EndingLayer")) {
            send(game, "wait 5");
            return "watched the ending";
        }
        if (first(root, "BattleEndingLayer")) {
            for (int tap = 0; tap < 10; ++tap)
                tapAt(game, 200 + 20 * tap, 450, 0.2);
            send(game, "wait 2");
            return "struck the castle";
        }
        if (const Json* battle = first(root, "BattleLayer")) {
            if (const Json* button = shownButtonIn(*battle)) {
                tapAt(game, rectOf(*button).midX(), rectOf(*button).midY(), 2);
                return "pressed a battle button";
            }
            for (int tap = 0; tap < 10; ++tap)
                tapAt(game, 200 + 20 * tap, 450, 0.2);
            return "struck the fort";
        }
        if (fingerIn(root)) {
            send(game, "wait 0.6"); // a finger that stays is waiting
            const auto again = look(game);
            const Json* finger = again ? fingerIn((*again)["scene"]) : nullptr;
            const Json* control = finger ? controlAtTip((*again)["scene"], *finger) : nullptr;
            if (!control) return "watched the finger";
            tapAt(game, rectOf(*control).midX(), rectOf(*control).midY(), 1.5);
            return "tapped what the finger points at: " + (*control)["class"].text;
        }
        if (const Json* talk = first(root, "TalkLayer")) {
            // A button the story puts into the window: on to the game, past the review.
            std::vector<const Json*> offered;
            collect(
                *talk,
                [](const Json& n) {
                    return n["class"].text == "Button" && n["tag"].number == 10000 && n["shown"].boolean;
                },
                offered);
            for (const Json* button : offered) {
                std::vector<const Json*> titles;
                collect(
                    *button, [](const Json& n) { return n["text"].text == "ゲームにもどる"; }, titles);
                if (titles.empty()) continue;
                tapAt(game, rectOf(*button).midX(), rectOf(*button).midY(), 1);
                return "went back to the game";
            }
            for (const Json& child : (*talk)["children"].items) {
                if (child["tag"].number != 1003 || !child["shown"].boolean) continue;
                // The first tap shows the whole page, the second turns it.
                tapAt(game, rectOf(child).midX(), rectOf(child).midY(), 0.15);
                tapAt(game, rectOf(child).midX(), rectOf(child).midY(), 0.4);
                return "read on";
            }
        }
        send(game, "wait 0.5");
        return "waited";
    }

    // A battle a step started, and its result, are seen whole: the talk steps aside.
    static void expectTalkAsideDuringBattles(const Json& dump)
    {
        const Json& root = dump["scene"];
        const Json* talk = first(root, "TalkLayer");
        if (!talk || !(*talk)["shown"].boolean) return;
        for (const char* battle : {"BattleLayer", "BattleEndingLayer", "ResultLayer"}) {
            const Json* layer = first(root, battle);
            EXPECT_FALSE(layer && (*layer)["shown"].boolean) << "the talk shows over the " << battle;
        }
    }

    // While the finger drums on the attack button, the talk window covers neither that
    // button nor the fort's gauge the step speaks of.
    static void expectTheAttackInView(const Json& dump)
    {
        const Json& root = dump["scene"];
        const Json* talk = first(root, "TalkLayer");
        const Json* finger = fingerIn(root);
        if (!talk || !(*talk)["shown"].boolean || !finger) return;
        std::vector<const Json*> found;
        collect(
            root, [](const Json& n) { return n["name"].text == "attack" && n["shown"].boolean; }, found);
        if (found.empty()) return;
        const Rect attack = rectOf(*found.front());
        const Rect tip = rectOf(*finger);
        if (std::abs(tip.midX() - attack.midX()) > 120 || attack.midY() - tip.midY() < 0 ||
            attack.midY() - tip.midY() > 160)
            return;
        const Json* status = first(root, "StatusLayer");
        std::vector<const Json*> gauges;
        if (status)
            collect(
                *status, [](const Json& n) { return n["class"].text == "ProgressTimer"; }, gauges);
        const auto overlaps = [](const Rect& a, const Rect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        for (const Json& child : (*talk)["children"].items) {
            if (child["tag"].number != 1003 || !child["shown"].boolean) continue;
            EXPECT_FALSE(overlaps(rectOf(child), attack)) << "the talk window over the attack button";
            for (const Json* gauge : gauges) {
                if (rectOf(*gauge).y < attack.y) continue; // the princess's, below
                EXPECT_FALSE(overlaps(rectOf(child), rectOf(*gauge))) << "the talk window over the fort gauge";
            }
        }
    }

    // Plays until `done` holds for a dump; false when it never did.
    bool playUntil(InteractiveRun& game, const std::function<bool(const Json&)>& done, int steps,
                   const std::function<bool(const Json&)>& stopEarly = {})
    {
        std::string last;
        std::string lastScreen;
        for (int step = 0; step < steps; ++step) {
            const auto dump = look(game);
            if (!dump) return false;
            if (done(*dump)) return true;
            if (stopEarly && stopEarly(*dump)) return false;
            expectTalkAsideDuringBattles(*dump);
            expectTheAttackInView(*dump);
            last = playOneStep(game, *dump);
            lastScreen = screenOf(*dump);
        }
        ADD_FAILURE() << "the player got no further; last: " << last << " on " << lastScreen;
        return false;
    }

    [[nodiscard]] eng::ValueMap saved(const char* file) const
    {
        return eng::plist::readFile((saveDir / file).string());
    }
    [[nodiscard]] int savedInt(const std::string& key) const
    {
        const auto ints = saved(StorageManager::kIntFile);
        const auto it = ints.find(key);
        // A key that is not in the file reads as 0, so expecting 0 would not prove that the game
        // wrote it.
        return it == ints.end() ? 0 : it->second.asInt();
    }
    [[nodiscard]] bool savedBool(const std::string& key) const
    {
        const auto bools = saved(StorageManager::kBoolFile);
        const auto it = bools.find(key);
        // A missing key counts as false, so expecting true also proves that the key was written.
        return it != bools.end() && it->second.asBool();
    }
};

int storeInt(const Json& dump, const std::string& key) { return static_cast<int>(dump["store"]["int"][key].number); }

TEST_F(TutorialRun, TheLastStoryEndsWithTheFinalBattleTheEndingAndFreePlayInArea12)
{
    {
        openLaterStartSave(saveDir, kStartMs);
        fixture::writeStartedGame(13, kStartMs);
        progress().setAreaEventFlag(13, false);
        for (int area = 0; area < 13; ++area)
            progress().setAreaClearFlag(area, true);
        StorageManager::getInstance()->save();
        StorageManager::getInstance()->flush();
        eng::Clock::install(nullptr);
    }
    {
        InteractiveRun game(GAME, saveDir);
        ASSERT_TRUE(game.started());
        for (const char* command : {"frames 2", "tap 320 368", "wait 2"})
            send(game, command);
        // The game-clear popup holds the clear mode until it is closed, so that a
        // restart shows it again; closing it leads to free play.
        const bool played = playUntil(
            game,
            [](const Json& dump) {
                return storeInt(dump, savekeys::kGameMode) == 12 && storeInt(dump, "FAS4665P_5") == 1 &&
                       !first(dump["scene"], "TalkLayer") && first(dump["scene"], "PopupClearLayer");
            },
            200);
        ASSERT_TRUE(played);
        send(game, "quit");
    }
    // The run was summed up before the clear popup, with the goal left for free play.
    const auto has = [this](const std::string& text) {
        return std::find(summaryTexts.begin(), summaryTexts.end(), text) != summaryTexts.end();
    };
    EXPECT_TRUE(has("ぼうけんのきろく"));
    EXPECT_TRUE(has("つかまえたレアキャラ"));
    EXPECT_TRUE(std::any_of(summaryTexts.begin(), summaryTexts.end(),
                            [](const std::string& text) { return text.find("つぎのもくひょう") == 0; }));
    EXPECT_EQ(savedInt(savekeys::kNowAreaNumber), 12) << "free play goes on in the last area";
    EXPECT_TRUE(savedBool("PAI48R6S_13")) << "the castle has fallen";
    EXPECT_TRUE(savedBool("FAS4665Q_13"));
}

TEST_F(TutorialRun, AGameKilledInTheMiddleOfATutorialPlaysItAgainWithoutASecondGift)
{
    writeAfterTheOpening();
    {
        openLaterStartSave(saveDir, kStartMs);
        // The village's first tutorial is due: its next level is affordable.
        progress().setGameFlag(1, 1);
        progress().setNowAreaNumber(1);
        progress().setAreaEventFlag(0, true);
        progress().setAreaEventFlag(1, true);
        progress().setGameMode(GameMode::FreePlay);
        progress().setPeaceCount(20);
        StorageManager::getInstance()->save();
        StorageManager::getInstance()->flush();
        eng::Clock::install(nullptr);
    }
    const std::string gift = "S669q96P_txt_tutorial_02";
    {
        InteractiveRun game(GAME, saveDir);
        ASSERT_TRUE(game.started());
        for (const char* command : {"frames 2", "tap 320 368", "wait 2"})
            send(game, command);
        // Up to the five levels: the elder's gift has been given by then.
        const bool reached = playUntil(
            game,
            [&](const Json& dump) {
                return dump["store"]["bool"][gift].boolean && fingerIn(dump["scene"]) &&
                       first(dump["scene"], "MenuPopupLvUpLayer");
            },
            200);
        ASSERT_TRUE(reached);
        send(game, "background"); // the save is on disk once this is answered
        game.kill();
    }
    EXPECT_TRUE(savedBool(gift));
    EXPECT_EQ(savedInt(savekeys::kGameMode), 7) << "the second tutorial was running";
    {
        InteractiveRun game(GAME, saveDir);
        ASSERT_TRUE(game.started());
        for (const char* command : {"frames 2", "tap 320 368", "wait 2"})
            send(game, command);
        const auto restarted = look(game);
        ASSERT_TRUE(restarted);
        ASSERT_NE(first((*restarted)["scene"], "TalkLayer"), nullptr) << "the tutorial starts over";
        // The elder's row comes again and gives nothing this time.
        const auto talkSays = [](const std::string& words) {
            return [words](const Json& dump) {
                const Json* label = first(dump["scene"], "EventLabel");
                return label && (*label)["text"].text.find(words) != std::string::npos;
            };
        };
        ASSERT_TRUE(playUntil(game, talkSays("おくりもの"), 100));
        const auto before = look(game);
        ASSERT_TRUE(playUntil(game, talkSays("レベル5"), 100));
        const auto after = look(game);
        ASSERT_TRUE(before && after);
        const auto peace = [](const Json& dump) { return dump["store"]["double"][savekeys::kPeaceCount].number; };
        EXPECT_LT(peace(*after) - peace(*before), 20) << "only a few seconds of production, no second gift";

        send(game, "quit");
    }
    EXPECT_EQ(savedInt(savekeys::kGameMode), 7) << "the tutorial goes on where it is";
}

} // namespace
} // namespace e2e
