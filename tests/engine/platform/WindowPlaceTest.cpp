// The window opens where it stood last time only while that place is still whole on
// one of the screens, and is large enough to play in.

#include "engine/platform/WindowPlace.h"

#include "engine/platform/PlayerSettings.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace eng::platform {
namespace {

TEST(WindowPlace, ASavedPlaceIsKeptOnlyWhileItLiesWholeOnAScreen)
{
    // Position first, then size: the second screen begins where the first ends and reaches to x
    // 3200. The heights differ, so each place has to be measured against a single screen.
    const std::vector<WindowPlace> twoScreens = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1000}};
    struct Case {
        const char* what;
        WindowPlace saved;
        bool kept;
    };
    // The edges count as inside, so a window that fills a screen is kept. One at 1700 with a width
    // of 540 ends at 2240, past the first screen's 1920, and is refused although the two screens
    // together would cover it. One at 3400 begins beyond both.
    const Case cases[] = {
        {"on the first screen", {100, 50, 540, 960}, true},
        {"on the second screen", {2000, 10, 500, 900}, true},
        {"exactly filling the first screen", {0, 0, 1920, 1040}, true},
        {"across the two screens", {1700, 0, 540, 960}, false},
        {"on a screen that is gone", {3400, 0, 540, 960}, false},
        {"above the screens", {100, -200, 540, 960}, false},
        {"too small to play in", {100, 100, 100, 170}, false},
        {"of no size", {100, 100, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const std::optional<WindowPlace> place = placeOnScreens(c.saved, twoScreens);
        EXPECT_EQ(place.has_value(), c.kept) << c.what;
        if (place) {
            // A kept place comes back unchanged; it is not moved or resized to fit better.
            EXPECT_EQ(*place, c.saved) << c.what;
        }
    }
    EXPECT_FALSE(placeOnScreens({0, 0, 540, 960}, {})) << "with no screen known";
}

TEST(WindowPlace, ThePlaceAndTheDrawingRateAreKeptInThePreferencesBesideTheOtherSettings)
{
    const std::string dir = fixture::makeTempDir("window-place");
    PlayerSettings settings;
    EXPECT_FALSE(PlayerSettings::load(dir).window) << "a first start has no place";
    // A place off the usual values in all four numbers, so that a swapped or dropped one would
    // show in the comparison.
    settings.window = WindowPlace{120, 40, 600, 1066};
    settings.fullscreen = true;
    settings.framesPerSecond = 30;
    ASSERT_TRUE(settings.save(dir));
    const PlayerSettings again = PlayerSettings::load(dir);
    ASSERT_TRUE(again.window);
    EXPECT_EQ(*again.window, (WindowPlace{120, 40, 600, 1066}));
    EXPECT_TRUE(again.fullscreen);
    EXPECT_EQ(again.framesPerSecond, 30);
    // Entries that load() does not know go to `others` and are written again by save().
    EXPECT_TRUE(again.others.empty()) << "the place's keys are not kept as unknown entries too";
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace eng::platform
