/*
 * Runs a table of patterns through the expansion and compares the full lists, so both the names
 * and their order must match.
 */
#include "assets/NamePattern.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* pattern;
    std::vector<std::string> names;
};

TEST(NamePattern, ExpandsRangesAndChoices)
{
    // Two groups multiply: {A,B}{01-02} gives 2 x 2 = 4 names, with the second group changing
    // fastest. {8-10} shows that a one-digit first bound adds no zeros.
    const Case cases[] = {
        {"splash.png", {"splash.png"}},
        {"ani_op_{01-03}.png", {"ani_op_01.png", "ani_op_02.png", "ani_op_03.png"}},
        {"gage_{A,B}{01-02}.png", {"gage_A01.png", "gage_A02.png", "gage_B01.png", "gage_B02.png"}},
        {"{8-10}", {"8", "9", "10"}},
        {"{00-00}.png", {"00.png"}},
        {"wall-btn{01-02}{a,c}", {"wall-btn01a", "wall-btn01c", "wall-btn02a", "wall-btn02c"}},
        // Malformed patterns stay as they are, so the check reports them.
        {"open_{01-03.png", {"open_{01-03.png"}},
        {"reverse_{05-01}", {"reverse_{05-01}"}},
        {"letters_{a-c}", {"letters_{a-c}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assets::expandPattern(c.pattern), c.names) << c.pattern;
}

} // namespace
