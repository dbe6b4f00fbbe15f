/*
 * Pins how formatNumber writes a value in the styles Full, Short and Rate, and how formatDuration
 * writes seconds, with tables of input and expected text.
 */
#include "state/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Case {
    double value;
    NumberStyle style;
    const char* text;
};

TEST(NumberFormat, EveryStyleReadsAtAGlanceAndNeverRoundsUp)
{
    using enum NumberStyle;
    // Digits are cut, so 19999 reads 1.9万, but a value a hair below a whole number counts as that
    // number: 9.999999 reads 10. From 10000 on, Short and Rate change to 万.
    const Case cases[] = {
        {0, Full, "0"},
        {999, Full, "999"},
        {1000, Full, "1,000"},
        {438278254, Full, "438,278,254"},
        {999999999999999, Full, "999,999,999,999,999"},
        {2.999999, Full, "3"},
        {-1234, Full, "-1,234"},
        {9999, Short, "9,999"},
        {10000, Short, "1万"},
        {12345, Short, "1.2万"},
        {19999, Short, "1.9万"},
        {123456, Short, "12.3万"},
        {1234567, Short, "123万"},
        {12345678, Short, "1234万"},
        {340000000, Short, "3.4億"},
        {438278254, Short, "4.3億"},
        {5.6e12, Short, "5.6兆"},
        {999999999999999, Short, "999兆"},
        {0, Rate, "0.00"},
        {0.25, Rate, "0.25"},
        {2.5, Rate, "2.50"},
        {9.994, Rate, "9.99"},
        {9.999999, Rate, "10"},
        {304, Rate, "304"},
        {304.99, Rate, "304"},
        {9999.9, Rate, "9,999"},
        {50322.80, Rate, "5万"},
        {58322.80, Rate, "5.8万"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.style), c.text) << c.value << " style " << static_cast<int>(c.style);
}

TEST(NumberFormat, BrokenValuesStillRead)
{
    EXPECT_EQ(formatNumber(std::nan(""), NumberStyle::Short), "0");
    // 920京 is 9.2e18, just below the largest long long, so an enormous value stops there.
    EXPECT_EQ(formatNumber(1e300, NumberStyle::Short), "920京");
}

TEST(NumberFormat, DurationsKeepTheirTwoLargestParts)
{
    // 190859 seconds are 2 days, 5 hours and 59 seconds; the seconds are dropped. A part of zero
    // is left out, as in 1日, and a negative time reads 0秒.
    const std::pair<long long, const char*> cases[] = {{0, "0秒"},           {45, "45秒"},         {600, "10分"},
                                                       {3600, "1時間"},      {11520, "3時間12分"}, {86400, "1日"},
                                                       {190800, "2日5時間"}, {190859, "2日5時間"}, {-5, "0秒"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatDuration(seconds), text) << seconds;
}

} // namespace
