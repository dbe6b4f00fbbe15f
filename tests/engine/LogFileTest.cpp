// The log file takes every message with its time and stays under its size, keeping
// the file before it as NAME.1.

#include "engine/base/LogFile.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list, so the checks for non-empty lists below also
// prove that both files exist.
std::vector<std::string> linesOf(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(LogFile, MessagesGoToTheFileWithTheirTimeAndAFullFileStartsAnewKeepingThePreviousOne)
{
    // The process id keeps test runs going on side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("peace-log-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    // The folder was just removed and "state" is never made here, so startLogFile has to create
    // the missing directories.
    const auto path = folder / "state" / "peace.log";
    ASSERT_TRUE(eng::startLogFile(path.string(), 300));
    // Each line takes 60 or 61 bytes with its line end, 722 in all, so a limit of 300 forces at
    // least two fresh files.
    for (int message = 0; message < 12; ++message)
        eng::log("message " + std::to_string(message) + std::string(30, '.'));
    eng::stopLogFile();
    eng::log("after the file was closed");

    const auto current = linesOf(path);
    const auto previous = linesOf(path.string() + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    EXPECT_LE(std::filesystem::file_size(path), 300u);
    EXPECT_NE(current.back().find("message 11"), std::string::npos);
    // "YYYY-MM-DD HH:MM:SS message …"
    EXPECT_EQ(current.back().size(), 20 + std::string("message 11").size() + 30) << current.back();
    EXPECT_EQ(current.back()[4], '-');
    EXPECT_EQ(current.back()[13], ':');
    for (const auto& line : current)
        EXPECT_EQ(line.find("after the file was closed"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(LogFile, AFileThatCannotBeOpenedIsRefused)
{
    // The proc file system takes no new directories, even from root, so this fails whoever runs
    // the test.
    EXPECT_FALSE(eng::startLogFile("/proc/peace-cannot-be-here/peace.log", 1000));
}

} // namespace
