/*
 * Fixes the results of GameManager's small helpers by example: text, distances and angles, random
 * integers, the clock and the game mode queries. The text and geometry cases are plain tests on
 * literal inputs, while those below them run on the GameDataTest fixture and reach its clock and
 * the shared progress().
 */
#include "state/GameManager.h"

#include "state/Progress.h"
#include "support/GameDataFixture.h"

#include <set>

namespace {

using fixture::GameDataTest;

TEST(GameManagerText, ReplaceNeverSearchesTheInsertedText)
{
    // Three a's become two each. A search that went on inside the inserted text would find the
    // pattern there again and not end.
    EXPECT_EQ(GameManager::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(GameManager::replace("%name%さん", "%name%", "白雪姫"), "白雪姫さん");
    EXPECT_EQ(GameManager::replace("abc", "x", "y"), "abc");
    // An empty pattern matches at every position, so it has to be treated as no match.
    EXPECT_EQ(GameManager::replace("abc", "", "y"), "abc");
}

TEST(GameManagerText, SplitKeepsInnerEmptyPiecesOnly)
{
    using Pieces = std::vector<std::string>;
    // The piece after the last comma is dropped when empty, but the one between two commas stays,
    // as does an empty first piece in ",x".
    EXPECT_EQ(GameManager::split("a,,b,", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(GameManager::split("", ','), Pieces{});
    EXPECT_EQ(GameManager::split("30-61", '-'), (Pieces{"30", "61"}));
    EXPECT_EQ(GameManager::split(",x", ','), (Pieces{"", "x"}));
}

TEST(GameManagerText, ThousandsSeparators)
{
    // Lengths that are a multiple of three are the edge: "123" and "100000" must not begin with a
    // comma.
    const std::pair<const char*, const char*> digits[] = {{"", ""},
                                                          {"12", "12"},
                                                          {"123", "123"},
                                                          {"1000", "1,000"},
                                                          {"1234567", "1,234,567"},
                                                          {"100000", "100,000"},
                                                          {"12345", "12,345"}};
    for (const auto& [in, out] : digits)
        EXPECT_EQ(GameManager::insComma(std::string(in)), out) << in;
    EXPECT_EQ(GameManager::insComma(1000000LL), "1,000,000");
    EXPECT_EQ(GameManager::insComma(999999999999999LL), "999,999,999,999,999");

    // Simple cutting would turn 0.999996 into 0.99, and rounding halves up would turn 12.345 into
    // 12.35; the expected texts follow neither.
    const std::pair<double, const char*> reals[] = {{0.0, "0.00"},     {1234.5, "1,234.50"}, {0.999996, "1.00"},
                                                    {12.345, "12.34"}, {2.999999, "3.00"},   {1e6, "1,000,000.00"}};
    for (const auto& [in, out] : reals)
        EXPECT_EQ(GameManager::insCommaDouble(in), out) << in;
}

TEST(GameManagerGeometry, DistancesIgnoreHeightAndAnglesStartAlongX)
{
    // The points differ in y alone, so the distance is 0. Below, x differs by 3 and z by 4, which
    // gives 5 whatever the heights.
    EXPECT_EQ(GameManager::getLength({1, 5, 2}, {1, -40, 2}), 0.0);
    EXPECT_DOUBLE_EQ(GameManager::getLength({0, 0, 0}, {3, 9, -4}), 5.0);
    // The angle is in degrees and the second argument is the length. The components that should be
    // 0 are compared with a tolerance because sine and cosine round.
    const auto east = GameManager::getAngle2Vec2(0, 2);
    const auto north = GameManager::getAngle2Vec2(90, 2);
    EXPECT_FLOAT_EQ(east.x, 2);
    EXPECT_NEAR(east.y, 0, 1e-6);
    EXPECT_NEAR(north.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(north.y, 2);
    // maxCheck caps its first argument at the second, so it returns the smaller of the two.
    EXPECT_EQ(GameManager::maxCheck(7, 5), 5);
    EXPECT_EQ(GameManager::maxCheck(3, 5), 3);
}

TEST_F(GameDataTest, RandomIntegersCoverTheirWholeClosedRange)
{
    EXPECT_EQ(GameManager::getRand(3, 3), 3);
    std::set<int> seen;
    // With five equally likely values, a thousand draws miss one of them with a chance far too
    // small to matter.
    for (int i = 0; i < 1000; ++i) {
        const int value = GameManager::getRand(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(GameDataTest, TimeComesFromTheGameClock)
{
    EXPECT_EQ(GameManager::getTime(), fixture::kStartMs);
    EXPECT_EQ(GameManager::nowTimeSec(), static_cast<int>(fixture::kStartMs / 1000));
    // advance takes seconds and getTime gives milliseconds, so the half second must survive as
    // 500.
    clock->advance(3600.5);
    EXPECT_EQ(GameManager::getTime(), fixture::kStartMs + 3600500);
}

TEST_F(GameDataTest, EventModes)
{
    // Walks the stored mode numbers: 1 alone is no event, and 13 and 14 count as both an event and
    // a user event.
    for (int mode = 0; mode <= 14; ++mode) {
        progress().setGameMode(gameModeFromStored(mode));
        EXPECT_EQ(GameManager::isEvent(), mode != 1) << mode;
        EXPECT_EQ(GameManager::isUserEvent(), mode == 13 || mode == 14) << mode;
    }
}

} // namespace
