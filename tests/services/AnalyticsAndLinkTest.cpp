/*
 * Checks which calls reach the host through the game data's screens and events and through
 * NativeLink itself, by comparing the lines an installed call log has written down.
 */
#include "services/NativeLink.h"
#include "state/GameData.h"
#include "support/GameDataFixture.h"
#include "support/HostCallLog.h"

namespace {

using fixture::GameDataTest;

TEST_F(GameDataTest, ScreensAndEventsAreSentByTheirNumberInTheTable)
{
    fixture::InstalledCallLog recorder;
    gameData().sendGatScnen(1);
    gameData().sendGatScnen(7);
    // 30 + 5 * 12 + 2 makes 92, the number repeated throughout the expected event line.
    gameData().sendGatEvent(30 + 5 * 12 + 2);
    // Numbers the table does not have are data faults: nothing is sent.
    gameData().sendGatScnen(0);
    gameData().sendGatScnen(8);
    gameData().sendGatEvent(301);
    EXPECT_EQ(recorder.host->calls,
              (std::vector<std::string>{"screen screen1", "screen screen7", "event cat92 act92 lab92 92"}));
}

TEST(NativeLinkTest, CallsGoToTheInstalledHostAndTheSilentHostAnswersDefaults)
{
    {
        fixture::InstalledCallLog recorder;
        NativeLink::launchUrl("https://example.org/");
        NativeLink::bannerAdHidden(true);
        EXPECT_EQ(NativeLink::getDeviceDensity(), 2.0f);
        // bannerAdHidden was called too, but the log keeps no line for it.
        EXPECT_EQ(recorder.host->calls, std::vector<std::string>{"url https://example.org/"});
    }
    // The recorder ended with the block above, so the density falls from 2 to 1.
    EXPECT_EQ(NativeLink::getDeviceDensity(), 1.0f);
    NativeLink::launchUrl("https://example.org/");
    EXPECT_FALSE(NativeLink::isiPad());
    EXPECT_TRUE(NativeLink::isNetwork());
    EXPECT_EQ(NativeLink::getVersionNumber(), "");
}

} // namespace
