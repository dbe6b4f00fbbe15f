/*
 * Checks how a frame rate is chosen and how long to sleep after a frame. The rate comes from an
 * explicit request, the display or a default, with a lower cap while the window is unfocused. The
 * sleep is what remains of a frame at that rate, less a small slack when vsync is on.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace eng::platform {
namespace {

TEST(FramePacer, FollowsTheDisplayOrTheFlagAndDrawsAtMostTenFramesUnfocusedOrFiveInSoftware)
{
    struct Case {
        std::optional<int> requested;
        bool vsync;
        int displayHz;
        bool software;
        int focused;
        int unfocused;
    };
    // The unfocused rate is a cap and not a fixed value: a request for 5 stays 5 under the cap of
    // 10, while 144 drops to 10. A display rate of 0 falls back to 60.
    const std::vector<Case> cases = {
        {std::nullopt, false, 144, false, 60, 10}, // no vsync: the refresh says nothing about the pace
        {std::nullopt, true, 144, false, 144, 10},
        {std::nullopt, true, 0, false, 60, 10},
        {30, true, 144, false, 30, 10},
        {5, false, 0, false, 5, 5},            // slower than the unfocused pace stays slower
        {std::nullopt, true, 60, true, 30, 5}, // the processor draws: half the display's rate
        {60, true, 60, true, 60, 5},           // unless the player asks for more
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.requested, c.vsync, c.displayHz, c.software);
        EXPECT_EQ(pacer.framesPerSecond(), c.focused) << c.displayHz;
        pacer.setFocused(false);
        EXPECT_EQ(pacer.framesPerSecond(), c.unfocused) << c.displayHz;
        // Losing focus must not overwrite the chosen rate, which has to return in full.
        pacer.setFocused(true);
        EXPECT_EQ(pacer.framesPerSecond(), c.focused) << c.displayHz;
    }
}

TEST(FramePacer, ThePlayersChoiceOfARateTakesTheAutomaticOnesPlaceUntilWithdrawn)
{
    FramePacer pacer(std::nullopt, true, 60, true);
    pacer.request(60);
    EXPECT_EQ(pacer.framesPerSecond(), 60);
    pacer.request(std::nullopt);
    EXPECT_EQ(pacer.framesPerSecond(), FramePacer::SOFTWARE_FPS);
    pacer.request(0);
    EXPECT_EQ(pacer.framesPerSecond(), FramePacer::SOFTWARE_FPS) << "no rate is no choice";
}

TEST(FramePacer, SleepsWhatIsLeftOfTheFrameAndLeavesTheLastMomentToAWaitingPresent)
{
    FramePacer paced(std::nullopt, false, 0);
    // At 60 frames a second a frame lasts about 16.7 ms, so 6 ms of work leaves about 10.7 ms.
    // Work of 50 ms overruns it, and the result stops at zero instead of going negative.
    EXPECT_NEAR(paced.sleepAfter(0.006), 1.0 / 60 - 0.006, 1e-9);
    EXPECT_EQ(paced.sleepAfter(0.05), 0.0) << "a slow frame is followed at once";
    paced.setFocused(false);
    EXPECT_NEAR(paced.sleepAfter(0.016), 0.1 - 0.016, 1e-9);

    FramePacer vsync(std::nullopt, true, 60);
    EXPECT_EQ(vsync.sleepAfter(1.0 / 60), 0.0) << "a present that waited for the blank needs no sleep";
    // About 12.7 ms remain, and the sleep ends earlier by the slack so that the present can wait
    // for the blank itself.
    EXPECT_NEAR(vsync.sleepAfter(0.004), 1.0 / 60 - 0.004 - FramePacer::VSYNC_SLACK_SECONDS, 1e-9);
}

} // namespace
} // namespace eng::platform
