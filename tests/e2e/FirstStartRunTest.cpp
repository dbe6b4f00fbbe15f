// The first start as a player goes through it, on the real program and data:
// splash, the opening book (a swipe and the arrows, the start button on the last
// page), the cut-in, the opening talk typed letter by letter, and the main scene
// with the first tutorial; then a restart that goes straight to the main scene.

#include "HeadlessRun.h"
#include "Json.h"
#include "engine/io/Plist.h"

#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

// Plays one scripted run from the splash to the first tutorial, taking a JSON dump at each point
// of interest, and then checks the dumps in the order they were taken. The whole script is built
// and run before the first check, so its waits alone decide what each dump catches. Small helpers
// look nodes up in a dump by class or tag, and Talk gathers the parts of the story window. A
// second run on the same save folder then shows that the opening is not played again.
const std::string GAME = PEACE_TEST_BINARY;
constexpr double kStartMs = 1767225600000.0;

// Taps (tall screen): the splash's start text, the book's right arrow and start
// button, and the middle of the story window.
const char* const kTapSplash = "tap 320 368\n";
const char* const kTapRight = "tap 582 150\n";
const char* const kTapStart = "tap 320 268\n";
const char* const kTapWindow = "tap 320 339\n";

// Searches depth first and tests the node itself before its children, so the first match in
// drawing order wins. The result points into the dump and is valid only as long as that dump
// lives; null means the class is absent.
const Json* findClass(const Json& node, const std::string& name)
{
    if (node["class"].text == name) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findClass(child, name)) return found;
    return nullptr;
}

// Looks at direct children only, so a nested node needs one call for each level. The dump holds
// numbers as floating point, hence the cast before comparing.
const Json* childTagged(const Json& node, int tag)
{
    for (const Json& child : node["children"].items)
        if (static_cast<int>(child["tag"].number) == tag) return &child;
    return nullptr;
}

std::string screenOf(const Json& dump) { return dump["scene"]["children"][0]["class"].text; }

// The letters of a label that have been revealed.
int shownLetters(const Json& label)
{
    // Letters sit two levels down, inside the label's layers. Each visible flag adds 0 or 1, so
    // the sum is the number of letters typed so far.
    int shown = 0;
    for (const Json& layer : label["children"].items)
        for (const Json& letter : layer["children"].items)
            shown += letter["visible"].boolean;
    return shown;
}

// Borrowed pointers into one dump, which must outlive the Talk. A member stays null when its node
// was not found, so tests check the label before they use it.
struct Talk {
    const Json* layer = nullptr;
    const Json* label = nullptr;
    const Json* namePlate = nullptr;
    const Json* leftFace = nullptr;
    const Json* rightFace = nullptr;
};

Talk talkIn(const Json& dump)
{
    Talk talk;
    talk.layer = findClass(dump["scene"], "TalkLayer");
    if (!talk.layer) return talk;
    talk.label = findClass(*talk.layer, "EventLabel");
    talk.leftFace = childTagged(*talk.layer, 1005);
    talk.rightFace = childTagged(*talk.layer, 1006);
    // The name plate is a child of the window and not of the layer, so it takes two lookups and
    // stays null when the window is missing.
    if (const Json* window = childTagged(*talk.layer, 1003)) talk.namePlate = childTagged(*window, 1002);
    return talk;
}

class FirstStartRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so an empty path never
        // reaches HeadlessRun.
        if (GAME.empty()) GTEST_SKIP() << "the game is not built";
    }

    static std::optional<Json> dump(const HeadlessRun& run, const std::string& name)
    {
        auto json = readJsonFile(run.file(name));
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. Callers assert on the optional before they dereference it.
        EXPECT_TRUE(json) << name;
        return json;
    }
};

TEST_F(FirstStartRun, FromTheSplashThroughTheOpeningToTheFirstTutorial)
{
    std::string script = std::string("frames 2\n") + kTapSplash + "wait 1\n" + "dump book.json\n" +
                         "drag 500 600 150 600 0.3\nwait 1\n" + "dump page1.json\n";
    // The swipe has already turned to page 1, so four taps on the arrow lead through pages 2 to 5,
    // and page 5 is the last.
    for (int page = 2; page <= 5; ++page)
        script += std::string(kTapRight) + "wait 1\n";
    script += "dump last.json\n";
    script += std::string(kTapStart) + "wait 0.6\ndump cutin.json\n";
    script += "wait 6.6\ndump talk0.json\n"; // the cut-in is over, the talk fades in
    script += "wait 0.4\ndump typing1.json\nwait 0.5\ndump typing2.json\n";
    // Row 0 and row 1: a tap shows the page, the next turns it.
    for (int tap = 0; tap < 4; ++tap)
        script += std::string(kTapWindow) + "wait 0.3\n";
    // Four taps at two per row have finished rows 0 and 1. The first dump catches row 2 as it
    // opens, and the second, 0.12 s later, catches it once its first letter has been typed.
    script += "dump row2.json\nwait 0.12\ndump row2typed.json\n";
    // Two taps for each of nine rows; with the four above that makes 22 taps for eleven rows, 0 to
    // 10. A row added to or taken from the opening talk changes this count.
    for (int tap = 0; tap < 18; ++tap) // the other nine rows, and the end
        script += std::string(kTapWindow) + "wait 0.3\n";
    script += "wait 1.5\ndump main.json\nquit\n";

    const HeadlessRun run = HeadlessRun::run(GAME, script);
    ASSERT_EQ(run.exitStatus, 0);
    // Every command must have been accepted. A refused tap or dump shows up here with its own
    // text, ahead of the checks that would fail because of it.
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;

    const auto book = dump(run, "book.json");
    const auto page1 = dump(run, "page1.json");
    const auto last = dump(run, "last.json");
    ASSERT_TRUE(book && page1 && last);
    EXPECT_EQ(screenOf(*book), "OpeningScene");
    ASSERT_NE(findClass((*book)["scene"], "OpeningLayer"), nullptr);
    // Gathers the shown flag of each Button directly under the book, in child order: the left
    // arrow first, then the right.
    auto arrows = [](const Json& dump) {
        std::vector<bool> shown;
        for (const Json& child : (*findClass(dump["scene"], "OpeningLayer"))["children"].items)
            if (child["class"].text == "Button") shown.push_back(child["shown"].boolean);
        return shown;
    };
    EXPECT_EQ(arrows(*book), (std::vector<bool>{false, true})) << "left hidden on the first page";
    EXPECT_EQ(arrows(*page1), (std::vector<bool>{true, true})) << "the swipe turned the page";
    EXPECT_EQ(arrows(*last), (std::vector<bool>{true, false})) << "the last page has no right arrow";

    const auto cutin = dump(run, "cutin.json");
    ASSERT_TRUE(cutin);
    EXPECT_EQ(findClass((*cutin)["scene"], "OpeningLayer"), nullptr) << "the start button closed the book";
    EXPECT_NE(findClass((*cutin)["scene"], "CutinLayer"), nullptr);

    const auto talk0 = dump(run, "talk0.json");
    const auto typing1 = dump(run, "typing1.json");
    const auto typing2 = dump(run, "typing2.json");
    ASSERT_TRUE(talk0 && typing1 && typing2);
    EXPECT_EQ(findClass((*talk0)["scene"], "CutinLayer"), nullptr);
    const Talk first = talkIn(*typing1);
    const Talk later = talkIn(*typing2);
    ASSERT_TRUE(first.label && later.label);
    // The label's text is the complete row from the start, even while letters are still hidden.
    // Typing progress therefore has to be counted from the letters and not from this string.
    EXPECT_EQ(first.label->operator[]("text").text,
              "りんごを 食べた 白雪姫は、森のおくで\nいまも しずかに ねむっていました。");
    // The dumps are 0.5 s apart, which at 0.1 s a letter makes 5. One more or less is allowed, as
    // a dump can fall just before or just after a letter appears.
    const int typed = shownLetters(*later.label) - shownLetters(*first.label);
    EXPECT_GE(typed, 4) << "a letter every 0.1 s";
    EXPECT_LE(typed, 6);
    EXPECT_FALSE(first.leftFace->operator[]("shown").boolean) << "row 0 hides both faces";

    // Row 2's command, "[FL=snow,しょんぼり]", fires with its first letter.
    const auto row2 = dump(run, "row2.json");
    const auto row2typed = dump(run, "row2typed.json");
    ASSERT_TRUE(row2 && row2typed);
    const Talk turned = talkIn(*row2);
    const Talk speaking = talkIn(*row2typed);
    ASSERT_TRUE(turned.label && speaking.label);
    EXPECT_EQ(turned.label->operator[]("text").text.rfind("……ここは", 0), 0u);
    EXPECT_EQ(speaking.namePlate->operator[]("text").text, "白雪姫");
    EXPECT_TRUE(speaking.leftFace->operator[]("shown").boolean);
    EXPECT_FALSE(speaking.rightFace->operator[]("shown").boolean);

    const auto main = dump(run, "main.json");
    ASSERT_TRUE(main);
    EXPECT_EQ(screenOf(*main), "MainGameScene");
    const Talk tutorial = talkIn(*main);
    ASSERT_TRUE(tutorial.label);
    EXPECT_EQ(tutorial.label->operator[]("text").text.rfind("ここは はじまりの森。", 0), 0u) << "txt_tutorial_01";

    const Json& ints = (*main)["store"]["int"];
    EXPECT_EQ(ints["FAS4665P_0"].number, 1) << "game flag 0: the opening has been seen";
    EXPECT_EQ(ints["FKSPK7QP"].number, 1) << "the main scene comes next";
    EXPECT_EQ(ints["FSFSSFQP"].number, 6) << "game mode: the first tutorial";
    // The expected values come from the game's own parameter table, so retuning the starting peace
    // or the gauge does not break the test.
    const auto gameTable = eng::plist::readFile(std::string(PEACE_TEST_RESOURCES) + "/lists/db_game_parameter.plist");
    const auto& game = gameTable.at("game").asValueMap();
    EXPECT_EQ(ints["S98A65F6"].number, game.at("time_gauge_max").asInt()) << "vitality full";
    EXPECT_EQ(ints["SI8468PP"].number, 0) << "motivation";
    EXPECT_EQ(ints["SSFDKKFI"].number, 0) << "enemy status";
    const Json& doubles = (*main)["store"]["double"];
    const double initialPeace = game.at("init_peace").asDouble();
    // Production goes on between the end of the opening and the dump, so the count is checked
    // against a range that starts at the initial value and stops short of 10 above it.
    EXPECT_GE(doubles["SSDFA566"].number, initialPeace);
    EXPECT_LT(doubles["SSDFA566"].number, initialPeace + 10.0) << "a few seconds of production";
    // The time bases start again when the opening ends, well after the start.
    const Json& strings = (*main)["store"]["string"];
    const double reset = std::stod(strings["SSDF8966"].text);
    // The scripted drag and waits up to the last tap on the talk add up to about 21 s, so a base
    // set when the opening ends clears 15 s with room to spare, while one left from the program's
    // start would not.
    EXPECT_GT(reset, kStartMs + 15000.0);
    // Compared as text: the bases must have been set to the very same instant, not merely close to
    // each other.
    EXPECT_EQ(strings["SSDFA5A7"].text, strings["SSDF8966"].text);
    EXPECT_EQ(strings["SWIKKFIE"].text, strings["SSDF8966"].text);

    // A restart: splash, then straight to the main scene.
    const HeadlessRun again =
        HeadlessRun::run(GAME, std::string("frames 2\n") + kTapSplash + "wait 1\ndump again.json\nquit\n",
                         {"--save-dir", run.file("save")});
    // This run was given the first run's save folder, so it starts from the state that run left
    // when it quit.
    ASSERT_EQ(again.exitStatus, 0);
    const auto restarted = dump(again, "again.json");
    ASSERT_TRUE(restarted);
    EXPECT_EQ(screenOf(*restarted), "MainGameScene");
}

} // namespace
} // namespace e2e
