// The desktop's browser launcher runs only an xdg-open found in an absolute PATH
// directory and reports when there is none or it cannot be started.

#include "engine/ui/UrlLauncher.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace eng::ui {
namespace {

namespace fs = std::filesystem;

class BrowserLauncher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() replaces the X's in the string it is given, so it needs a writable buffer and
        // the name can be read from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "peace-launcher-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        const char* path = std::getenv("PATH");
        // Copied, because a later setenv() may invalidate the pointer that getenv() returned.
        savedPath = path ? path : "";
        savedCwd = fs::current_path();
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        // A test may have moved into dir, so the process leaves it before it is deleted.
        fs::current_path(savedCwd);
        fs::remove_all(dir);
    }

    // An xdg-open in `folder` that notes the address it was given.
    void installFakeOpener(const fs::path& folder) const
    {
        fs::create_directories(folder);
        const fs::path opener = folder / "xdg-open";
        // The stream closes at the end of this statement. That has to come before the launch,
        // since Linux refuses to execute a file that is still open for writing.
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << (dir / "opened").string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    // What the fake opener noted, waiting a little for the detached child.
    std::string opened() const
    {
        // Waits at most 200 × 10 ms, two seconds. If nothing was noted, the result is an empty
        // line and the comparison fails.
        for (int i = 0; i < 200 && !fs::exists(dir / "opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "opened");
        std::string line;
        std::getline(in, line);
        return line;
    }

    fs::path dir;
    std::string savedPath;
    fs::path savedCwd;
};

TEST_F(BrowserLauncher, RunsTheOpenerOfAnAbsolutePathDirectory)
{
    installFakeOpener(dir / "bin");
    // The empty entry before the first colon traditionally means the working directory. It and the
    // relative one have to be passed over without ending the search.
    setenv("PATH", (":relative:" + (dir / "bin").string()).c_str(), 1);
    SystemBrowserLauncher launcher;
    EXPECT_TRUE(launcher.open("https://example.com/peace"));
    EXPECT_EQ(opened(), "https://example.com/peace");
}

TEST_F(BrowserLauncher, NeverRunsAnOpenerOfTheWorkingDirectoryAndSaysWhenThereIsNone)
{
    // The opener lies in the working directory itself, so a launcher that followed an empty entry
    // or "." would find it and run it.
    installFakeOpener(dir);
    fs::current_path(dir);
    SystemBrowserLauncher launcher;
    for (const char* path : {"", ":", ".:relative", "/nonexistent"}) {
        setenv("PATH", path, 1);
        EXPECT_FALSE(launcher.open("https://example.com/")) << "PATH=" << path;
    }
    // The child is detached, so one started by mistake needs a moment before its file can appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "opened"));
}

TEST_F(BrowserLauncher, AnAddressTooLongToStartWithIsReportedAsAFailure)
{
    installFakeOpener(dir / "bin");
    setenv("PATH", (dir / "bin").string().c_str(), 1);
    SystemBrowserLauncher launcher;
    // Linux limits a single argument to 128 KiB, so the opener is found but cannot be executed.
    // The failure happens after the search and still has to come back as false.
    EXPECT_FALSE(launcher.open("https://example.com/" + std::string(300000, 'a')));
}

} // namespace
} // namespace eng::ui
