#include "engine/platform/HeadlessHost.h"

#include "../CountedScene.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace eng;

namespace {

class OneSceneGame final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director::getInstance()->runWithScene(CountedScene::create(&scenesDestroyed));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    void applicationWillTerminate() override { scenesAtTermination = scenesDestroyed, ++terminations; }

    int scenesDestroyed = 0;
    int scenesAtTermination = -1;
    int terminations = 0;
};

} // namespace

// The game saves with its scene still up, and the scene is gone once the host is:
// nodes torn down at the very end of the program could call on services that are
// already gone.
TEST(HeadlessHost, QuitSavesWithTheSceneUpAndTheHostTakesItDown)
{
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("peace-headless-host-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "frames 2\nquit\n";
    OneSceneGame game;
    platform::RunOptions options;
    options.headless = true;
    options.scriptPath = script.string();
    {
        platform::HeadlessHost host(game, options);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ok frames 2\nok quit\n");
        EXPECT_EQ(game.terminations, 1);
        EXPECT_EQ(game.scenesAtTermination, 0);
    }
    EXPECT_EQ(game.scenesDestroyed, 1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    std::filesystem::remove(script);
}
