/*
 * Plays short scripts on the demo program and checks its replies, scene dumps and screenshots.
 * Each test starts its own run through HeadlessRun, first compares the exit status, and then opens
 * the files the run wrote by way of run.file(). Nodes are looked up by name in a dump's scene, and
 * colours are read from the shot at design points. The tests share no run, so their order does not
 * matter.
 */
#include "HeadlessRun.h"
#include "Json.h"
#include "PythonJson.h"
#include "engine/render/Image.h"

#include <array>
#include <gtest/gtest.h>

namespace e2e {
namespace {

// Set when the tests are compiled. An empty path means there is no demo to start, and SetUp() then
// skips the tests.
const std::string DEMO = PEACE_TEST_DEMO;

// A missing node fails the test but still yields an empty Json, so chained lookups at the call do
// not go through a null pointer. That fallback is static because a reference to it leaves the
// function; a found node is only valid while the dump lives.
const Json& nodeNamed(const Json& dump, const std::string& name)
{
    static const Json missing;
    const Json* node = findNodeByName(dump["scene"], name);
    EXPECT_NE(node, nullptr) << "no node named " << name;
    return node ? *node : missing;
}

// The colour of a design point (origin bottom-left) in a 640 × 1136 shot.
std::array<int, 3> pixelAt(const eng::Image& shot, int x, int y)
{
    // Image rows count from the top and design points from the bottom. In a shot 1136 high, y =
    // 900 is row 1136 - 1 - 900 = 235.
    const uint8_t* p = shot.pixel(x, shot.height - 1 - y);
    return {p[0], p[1], p[2]};
}

class DemoRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (DEMO.empty()) GTEST_SKIP() << "the demo is not built";
    }
};

TEST_F(DemoRun, TapsTheButtonAndSeesTheCountInTheDumpAndTheShot)
{
    const HeadlessRun run = HeadlessRun::run(DEMO, "frames 2\n"
                                                   "dump before.json\n"
                                                   "tap 430 846   # the button\n"
                                                   "dump after.json\n"
                                                   "shot after.png\n"
                                                   "quit\n");
    ASSERT_EQ(run.exitStatus, 0);
    // The reply to the tap comes back without its trailing remark, so the driver drops everything
    // from the # on.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok frames 2", "ok dump before.json", "ok tap 430 846",
                                                   "ok dump after.json", "ok shot after.png", "ok quit"}));
    const auto before = readJsonFile(run.file("before.json"));
    const auto after = readJsonFile(run.file("after.json"));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(nodeNamed(*before, "count")["text"].text, "押した回数: 0");
    EXPECT_EQ(nodeNamed(*after, "count")["text"].text, "押した回数: 1");
    const Json& button = nodeNamed(*after, "button");
    EXPECT_EQ(button["class"].text, "Button");
    EXPECT_TRUE(button["enabled"].boolean);
    EXPECT_TRUE(button["shown"].boolean);
    // Four frames of 1000/60 ms make about 66.7 ms. The tolerance of 1 ms is far below one frame,
    // so a single frame more or less fails.
    EXPECT_NEAR((*after)["time_ms"].number, 1767225600000.0 + 4 * 1000.0 / 60.0, 1.0) << "four frames went by";
    EXPECT_EQ((*after)["store"]["int"].kind, Json::Kind::Object);
    // A second parser reads the same file, so the dump has to be proper JSON and not just
    // something readJsonFile() accepts. Comparing sorted keys ignores their order but admits no
    // extra key.
    EXPECT_TRUE(pythonJsonHolds(run.file("after.json"), "sorted(d) == ['scene', 'store', 'time_ms'] and "
                                                        "sorted(d['store']) == ['bool', 'double', 'int', 'string'] and "
                                                        "'押した回数: 1' in str(d['scene'])"));

    const auto shot = eng::loadImageFile(run.file("after.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 640);
    ASSERT_EQ(shot->height, 1136);
    EXPECT_EQ(pixelAt(*shot, 600, 900), (std::array<int, 3>{236, 244, 250})) << "the background";
    const auto onButton = pixelAt(*shot, 430, 830);
    // Only the lead of red over blue is checked, not an exact colour. The background at 236, 244,
    // 250 has more blue than red, so it could not pass for the button.
    EXPECT_GT(onButton[0], onButton[2] + 40) << "the button's red";
}

TEST_F(DemoRun, DragsPagesTypesTextAndCrossFadesToTheSecondScene)
{
    // The script has no quit; running out of commands also ends the run with status 0.
    const HeadlessRun run = HeadlessRun::run(DEMO, "frames 2\n"
                                                   "drag 500 536 100 536 0.3\n"
                                                   "wait 1\n"
                                                   "tap 320 686\n"
                                                   "type ぴーすABCDEFGHIJKLMNOPQRSTU\n"
                                                   "dump pages.json\n"
                                                   "tap 320 60\n"
                                                   "wait 1.5\n"
                                                   "dump second.json\n");
    ASSERT_EQ(run.exitStatus, 0);
    const auto pages = readJsonFile(run.file("pages.json"));
    const auto second = readJsonFile(run.file("second.json"));
    ASSERT_TRUE(pages && second);
    EXPECT_FLOAT_EQ(static_cast<float>(nodeNamed(*pages, "page2")["rect"][0].number), 20.f);
    // Three kana and the 21 letters A to U make 24 characters, of which 3 + 13 stay, up to M. The
    // limit counts characters and not bytes: the kept text is 22 bytes long in UTF-8.
    EXPECT_EQ(nodeNamed(*pages, "field")["text"].text, "ぴーすABCDEFGHIJKLM") << "16 characters at most";
    EXPECT_TRUE(pythonJsonHolds(run.file("pages.json"), "'ぴーすABCDEFGHIJKLM' in str(d)"));
    EXPECT_EQ(nodeNamed(*second, "line")["text"].text, "二つ目の場面です");
    // Looks the node up directly, because nodeNamed() would fail the test for the very absence
    // that is wanted here.
    EXPECT_EQ(findNodeByName((*second)["scene"], "main"), nullptr);
}

TEST_F(DemoRun, BadCommandsAreReportedAndTheRunGoesOn)
{
    // Three different failures in a row: an unknown command, one that needs a field being edited,
    // and a path that cannot be written. The last command shows that the driver still obeys
    // afterwards.
    const HeadlessRun run = HeadlessRun::run(DEMO, "bogus 1\n"
                                                   "type nothing to type into\n"
                                                   "shot missing-folder/x.png\n"
                                                   "frames 1\n");
    EXPECT_EQ(run.exitStatus, 0);
    // An error reply repeats the whole command, then gives a colon and the reason. The exit status
    // stays 0, so a script's failures are found only in these lines.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"error bogus 1: unknown command",
                                                   "error type nothing to type into: no text field is being edited",
                                                   "error shot missing-folder/x.png: cannot write missing-folder/x.png",
                                                   "ok frames 1"}));
}

} // namespace
} // namespace e2e
