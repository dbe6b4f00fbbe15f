#pragma once
// A fixture for runs of the real game on a save folder of their own: the folder is
// made fresh for each test and removed after it; the test is skipped when the game
// program is not built.

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace e2e {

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
        std::error_code ignored;
        std::filesystem::remove_all(saveDir, ignored);
    }

    std::filesystem::path saveDir;
};

} // namespace e2e
