/*
 * Checks the clock that tests can steer and the random source that can be seeded. Both are shared
 * by the whole process: an installed clock answers every later Clock::current(), and Random has
 * one instance. The tests that change them therefore put back the real clock or the system source
 * at the end, so that later tests do not inherit their state.
 */
#include "engine/io/Clock.h"
#include "engine/io/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using eng::Clock;
using eng::Random;
using eng::VirtualClock;

TEST(VirtualClock, FrameStepsAddUpWithoutDrift)
{
    VirtualClock clock(1'700'000'000'000);
    for (int frame = 0; frame < 60 * 60 * 10; ++frame)
        clock.advance(1.0 / 60.0);
    // 36000 steps of a sixtieth make 600 s. One step is 16.67 ms, so rounding each to 17 would end
    // 12 seconds too far.
    EXPECT_EQ(clock.nowMs(), 1'700'000'000'000 + 600'000);

    for (int i = 0; i < 10; ++i)
        clock.advance(0.0004); // sub-millisecond steps are kept
    EXPECT_EQ(clock.nowMs(), 1'700'000'600'004);
    clock.advance(-3600.0);
    // Stepping back an hour takes 3,600,000 ms off the reading above.
    EXPECT_EQ(clock.nowMs(), 1'699'996'999'004 + 1'000);
    clock.set(5);
    clock.advance(0.0005);
    // 5.5 ms reads as 5, since a part of a millisecond is not rounded up.
    EXPECT_EQ(clock.nowMs(), 5);
}

TEST(Clock, InstalledClockReplacesTheRealOneUntilRemoved)
{
    const auto virtualClock = std::make_shared<VirtualClock>(1000);
    Clock::install(virtualClock);
    virtualClock->advance(2.0);
    EXPECT_EQ(Clock::current().nowMs(), 3000);

    Clock::install(nullptr);
    using namespace std::chrono;
    const int64_t systemNow = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The two clocks are read one after the other, so they may differ by up to a second.
    EXPECT_NEAR(static_cast<double>(Clock::current().nowMs()), static_cast<double>(systemNow), 1000.0);
}

namespace {
std::vector<uint32_t> draws(Random& random, int count)
{
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.uniform(1'000'000));
    return values;
}
} // namespace

TEST(Random, SeededRunsRepeatAndSystemSourceDoesNot)
{
    Random& random = Random::getInstance();
    random.seed(42);
    EXPECT_TRUE(random.isSeeded());
    const auto first = draws(random, 100);
    random.seed(42);
    EXPECT_EQ(draws(random, 100), first);
    random.seed(43);
    EXPECT_NE(draws(random, 100), first);

    random.useSystemSource();
    EXPECT_FALSE(random.isSeeded());
    // A hundred draws out of a million values will practically not repeat by chance.
    EXPECT_NE(draws(random, 100), draws(random, 100));
}

TEST(Random, ResultsStayInTheirRanges)
{
    Random& random = Random::getInstance();
    for (const bool seeded : {true, false}) {
        seeded ? random.seed(7) : random.useSystemSource();
        // An empty range gives 0 instead of failing, and the bounds of range() may come in either
        // order, as the loop below checks with 3 and -2.
        EXPECT_EQ(random.uniform(0), 0u);
        EXPECT_EQ(random.uniform(1), 0u);
        EXPECT_EQ(random.range(5, 5), 5);
        for (int i = 0; i < 2000; ++i) {
            const int swapped = random.range(3, -2);
            EXPECT_TRUE(swapped >= -2 && swapped <= 3) << swapped;
            const double unit = random.unit();
            EXPECT_TRUE(unit >= 0.0 && unit < 1.0) << unit;
            EXPECT_LT(random.uniform(UINT32_MAX), UINT32_MAX);
            (void)random.range(INT_MIN, INT_MAX); // the full span must not overflow
        }
    }
    random.useSystemSource();
}

TEST(Random, UniformHasNoVisibleBias)
{
    Random& random = Random::getInstance();
    random.seed(2024);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[random.uniform(6)];
    for (const int count : counts)
        EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);
    random.useSystemSource();
}
