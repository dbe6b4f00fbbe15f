#pragma once
// A fixture for runs of the real game on a save folder of their own: the folder is
// made fresh for each test and removed after it (kept, and named, when PEACE_KEEP_E2E
// is set); the test is skipped when the game program is not built.

#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "state/GameModel.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/StartedGameSave.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>
#include <string>

namespace e2e {

// The real data and the store of `folder` on a virtual clock at `startMs`, marked as
// a game started before, so the splash leads straight to the main scene. The caller
// fills in the rest of the save and writes it.
inline void openLaterStartSave(const std::filesystem::path& folder, int64_t startMs)
{
    eng::Clock::install(std::make_shared<eng::VirtualClock>(startMs));
    eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
    auto* store = StorageManager::getInstance();
    store->setDirectory(folder.string() + "/");
    reloadGameData();
    store->saveBool(savekeys::kSaveInitialised, true);
    store->saveInt(savekeys::kNextScene, 1);
}

// A game past its tutorials arriving in area 2, whose story has not been seen yet:
// the splash leads into the stage story's talk.
inline void writeSaveBeforeStage2(const std::filesystem::path& folder, int64_t startMs)
{
    openLaterStartSave(folder, startMs);
    fixture::writeStartedGame(2, startMs);
    progress().setAreaClearFlag(0, true);
    progress().setAreaClearFlag(1, true);
    progress().setAreaEventFlag(2, false);
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    eng::Clock::install(nullptr);
}

class SaveFolderRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::string(PEACE_TEST_BINARY).empty()) GTEST_SKIP() << "the game is not built";
        std::random_device random;
        saveDir = std::filesystem::temp_directory_path() / ("peace-save-" + std::to_string(random()));
        std::filesystem::create_directories(saveDir);
    }
    void TearDown() override
    {
        if (std::getenv("PEACE_KEEP_E2E")) {
            std::cout << "kept " << saveDir << '\n';
            return;
        }
        std::error_code ignored;
        std::filesystem::remove_all(saveDir, ignored);
    }

    std::filesystem::path saveDir;
};

} // namespace e2e
