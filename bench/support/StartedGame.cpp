/*
 * Sets up a repeatable started game: the virtual clock begins at a fixed time, the random numbers
 * at a fixed seed and the save in a new folder. These are installed in objects shared by the whole
 * process, so a later setup replaces the earlier one.
 */
#include "support/StartedGame.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Random.h"
#include "engine/scene/SpriteFrameCache.h"
#include "state/GameModel.h"
#include "state/StorageManager.h"
#include "tests/support/StartedGameSave.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

namespace {

constexpr long long kStartMs = 1767225600000; // 2026-01-01

} // namespace

StartedGame StartedGame::create(int area)
{
    StartedGame game;
    std::string pattern = (std::filesystem::temp_directory_path() / "peace-bench-XXXXXX").string();
    game.saveDir = (mkdtemp(pattern.data()) ? pattern : std::string("/tmp")) + "/";
    game.clock = std::make_shared<eng::VirtualClock>(kStartMs);
    eng::Clock::install(game.clock);
    eng::Random::getInstance().seed(1);
    // The folders are set before the steps below, which load sheets by relative path and write the
    // save.
    eng::FileUtils::getInstance().setResourceRoot(PEACE_BENCH_RESOURCES);
    eng::FileUtils::getInstance().setWritablePath(game.saveDir);
    StorageManager::getInstance()->setDirectory(game.saveDir);
    eng::AudioEngine::install(std::make_unique<eng::SilentAudioEngine>());
    reloadGameData();
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_main.plist");
    fixture::writeStartedGame(area, kStartMs);
    return game;
}

void StartedGame::cleanUp() const
{
    // Pending saves are written out first; later they would find their folder gone.
    StorageManager::getInstance()->flush();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
}

} // namespace bench
