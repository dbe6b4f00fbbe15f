/*
 * Checks how many helper threads the software renderer is given for a screen, and how that choice
 * travels through the LP_NUM_THREADS environment variable. The count follows from the area the
 * game covers, not from the whole screen.
 */
#include "engine/platform/SoftwareRasterThreads.h"

#include <gtest/gtest.h>
#include <vector>

namespace eng::platform {
namespace {

TEST(SoftwareRasterThreads, OneCoreDrawsTheBandOfCommonScreensAndLargeOnesGetHelpers)
{
    const Size design{640.f, 1136.f};
    struct Case {
        Size screen;
        int threads;
    };
    // The band has the design's shape at the screen's full height: 2160 × 640 / 1136 gives 1217.
    // For 1000 × 3000 the same sum gives 1690, more than the screen has, so 1000 is used.
    const std::vector<Case> cases = {
        {{1280.f, 1024.f}, 0}, {{1920.f, 1080.f}, 0},
        {{2560.f, 1440.f}, 0}, {{3840.f, 2160.f}, 2}, // a band of 1217 x 2160
        {{1000.f, 3000.f}, 2},                        // narrower than the band: the screen's width holds
        {{0.f, 0.f}, 0},                              // no screen known
    };
    for (const Case& c : cases)
        EXPECT_EQ(softwareRasterThreads(c.screen, design), c.threads) << c.screen.width << " x " << c.screen.height;
}

TEST(SoftwareRasterThreads, APlayersOwnChoiceIsKeptAndOursIsWithdrawnAfterTheRendererReadIt)
{
    setenv("LP_NUM_THREADS", "7", 1);
    EXPECT_FALSE(limitSoftwareRasterThreads({1280.f, 1024.f}, {640.f, 1136.f}));
    EXPECT_STREQ(getenv("LP_NUM_THREADS"), "7");
    // The variable belongs to the whole process, so the player's value has to go before the second
    // half can show what happens without one.
    unsetenv("LP_NUM_THREADS");
    EXPECT_TRUE(limitSoftwareRasterThreads({1280.f, 1024.f}, {640.f, 1136.f}));
    EXPECT_STREQ(getenv("LP_NUM_THREADS"), "0");
    withdrawSoftwareRasterThreads();
    EXPECT_EQ(getenv("LP_NUM_THREADS"), nullptr) << "programs the game opens choose for themselves";
}

} // namespace
} // namespace eng::platform
