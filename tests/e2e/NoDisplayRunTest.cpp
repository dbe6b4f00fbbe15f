// Started without a display it can open, the desktop game says so and ends with
// status 2 before it touches the save folder, instead of playing unseen into it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string GAME = PEACE_TEST_BINARY;

struct Environment {
    const char* what;
    const char* settings; // for env(1), after every display variable is unset
};

class NoDisplay : public ::testing::TestWithParam<Environment> {};

TEST_P(NoDisplay, TheGameSaysSoAndEndsWithStatusTwoLeavingTheSaveFolderAlone)
{
    if (GAME.empty()) GTEST_SKIP() << "the game is not built";
    const auto folder = std::filesystem::temp_directory_path() / ("peace-no-display-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "saves");
    const std::string errors = (folder / "stderr.txt").string();
    // A game that opens no window would run until killed: timeout(1) ends it (124).
    // The sanitizer build leaves out what libdbus keeps until exit (sdl-dbus.supp).
    const std::string leaks = "LSAN_OPTIONS=suppressions='" + std::string(PEACE_TEST_SOURCE_DIR) +
                              "/tests/e2e/sdl-dbus.supp' ";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + leaks +
                                std::string(GetParam().settings) + " timeout 20 '" + GAME + "' --save-dir '" +
                                (folder / "saves").string() + "' >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << GetParam().what;
    EXPECT_EQ(WEXITSTATUS(status), 2) << GetParam().what;
    std::ifstream in(errors);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_NE(said.str().find("no display: set DISPLAY or run with --headless"), std::string::npos)
        << GetParam().what << ": " << said.str();
    EXPECT_TRUE(std::filesystem::is_empty(folder / "saves")) << GetParam().what;
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(DesktopGame, NoDisplay,
                         ::testing::Values(Environment{"NoDisplayNamed", ""},
                                           Environment{"ADisplayWithNoServerBehindIt", "DISPLAY=:987"},
                                           Environment{"ADrawingIntoMemoryDriverChosenByHand",
                                                       "SDL_VIDEODRIVER=offscreen"}),
                         [](const ::testing::TestParamInfo<Environment>& info) { return info.param.what; });

} // namespace
