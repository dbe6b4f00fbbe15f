// The background writer of the save files: the last text handed over wins, a save
// made after the writer has finished still reaches the disk, and a process killed
// at any moment of saving leaves only whole files behind.

#include "state/SaveWriter.h"

#include "engine/io/Plist.h"
#include "state/StorageManager.h"
#include "support/FileText.h"
#include "support/GameDataFixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class Writer : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::makeTempDir("writer"); }
    void TearDown() override { fs::remove_all(dir); }
    std::string dir;
};

TEST_F(Writer, TheLastTextHandedOverForAPathIsTheOneOnDisk)
{
    SaveWriter writer;
    for (int i = 0; i < 50; ++i)
        writer.write(dir + "a.db", "a" + std::to_string(i));
    writer.write(dir + "b.db", "b");
    writer.flush();
    EXPECT_EQ(fixture::readText(dir + "a.db"), "a49");
    EXPECT_EQ(fixture::readText(dir + "b.db"), "b");
    EXPECT_EQ(writer.failureOf(dir + "a.db"), "");
}

TEST_F(Writer, AfterFinishingWritesGoStraightToDiskAndFailuresAreStillReported)
{
    SaveWriter writer;
    writer.write(dir + "pending.db", "pending");
    writer.finish();
    EXPECT_EQ(fixture::readText(dir + "pending.db"), "pending") << "finishing writes what was waiting";

    // Saves made while the program exits (scenes taken down late) are not dropped.
    writer.write(dir + "late.db", "late");
    EXPECT_EQ(fixture::readText(dir + "late.db"), "late");

    const std::string unwritable = dir + "no-such-folder/x.db";
    writer.write(unwritable, "x");
    EXPECT_NE(writer.failureOf(unwritable), "");
    EXPECT_NE(writer.failureOf(unwritable), "") << "a failure stays until a write succeeds";
    std::filesystem::create_directories(dir + "no-such-folder");
    writer.write(unwritable, "x");
    EXPECT_EQ(writer.failureOf(unwritable), "");
}

// ---- A process killed while it saves ----

constexpr const char* kCrashDirVariable = "PEACE_SAVE_CRASH_DIR";
constexpr const char* kReadyFile = "ready";
// Keys already in the maps before the loop, so every file takes a while to write.
constexpr int kFillerKeys = 4000;

// The process that gets killed: this test program started again with the folder in
// its environment. It saves all four maps over and over. Each round writes
// "COUNT" = n together with "K_n" = n, so a whole file holds both. Test discovery
// leaves the ChildProcess cases out (tests/CMakeLists.txt): they are no tests of
// their own.
TEST(ChildProcess, SavesUntilKilled)
{
    const char* dir = std::getenv(kCrashDirVariable);
    if (!dir) GTEST_SKIP() << "runs only as the child of KilledWhileSaving";
    StorageManager store(dir);
    store.load();
    for (int i = 0; i < kFillerKeys; ++i) {
        const std::string key = "FILLER_" + std::to_string(i);
        store.saveInt(key, i);
        store.saveDouble(key, i + 0.25);
        store.saveBool(key, i % 2 == 0);
        store.saveLongLong(key, 1767225600000LL + i);
    }
    store.saveAndWait();
    std::ofstream(std::string(dir) + kReadyFile) << "ready";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int n = 1; std::chrono::steady_clock::now() < giveUp; ++n) {
        const std::string key = "K_" + std::to_string(n);
        store.saveInt("COUNT", n);
        store.saveInt(key, n);
        store.saveDouble("COUNT", n);
        store.saveDouble(key, n);
        store.saveLongLong("COUNT", n);
        store.saveLongLong(key, n);
        store.saveBool(key, true);
        store.save();
    }
}

pid_t startChild(const std::string& dir)
{
    const std::string variable = std::string(kCrashDirVariable) + "=" + dir;
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=ChildProcess.SavesUntilKilled";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return -1;
    return child;
}

bool waitForFile(const std::string& path)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class KilledWhileSaving : public Writer {};

// PEACE_SAVE_KILLS sets the number of kills (8 by default), for long runs by hand.
int killRounds()
{
    const char* rounds = std::getenv("PEACE_SAVE_KILLS");
    return rounds ? std::max(1, std::atoi(rounds)) : 8;
}

// Whether a kill cut a four-file save off: what it wrote ahead, or its journal, is there.
bool cutASaveOff(const std::string& dir)
{
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name == "save.journal" || name.find(".next") != std::string::npos) return true;
    }
    return false;
}

TEST_F(KilledWhileSaving, LeavesOnlyWholeFilesOfOneSave)
{
    const int rounds = killRounds();
    int insideASave = 0, countBefore = 0, keptOld = 0, tookNew = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = startChild(dir);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(waitForFile(dir + kReadyFile));
        // A different moment of the save loop each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * (round % 8) + round / 8 % 5));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        fs::remove(dir + kReadyFile);
        const bool cut = cutASaveOff(dir);
        insideASave += cut;
        // The count of the last save that finished before the kill: the integer file
        // takes its place last of the four.
        if (cut) {
            const auto ints = eng::plist::readFile(dir + StorageManager::kIntFile);
            countBefore = ints.count("COUNT") ? ints.at("COUNT").asInt() : 0;
        }

        for (const char* file : {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                                 StorageManager::kStringFile}) {
            const auto parsed = eng::plist::parseDocument(fixture::readText(dir + file));
            ASSERT_TRUE(parsed.has_value()) << file << " is torn after round " << round;
            EXPECT_TRUE(parsed->count("FILLER_0")) << file;
        }
        StorageManager store(dir);
        store.load();
        // Nothing was set aside as unreadable, and the killed save's temporary file is gone.
        for (const auto& entry : fs::directory_iterator(dir)) {
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
        }
        // A whole file holds the round's count together with that round's own key.
        const int count = store.loadInt("COUNT");
        EXPECT_EQ(store.loadInt("K_" + std::to_string(count)), count);
        const long long timeCount = store.loadLongLong("COUNT");
        EXPECT_EQ(store.loadLongLong("K_" + std::to_string(timeCount)), timeCount);
        // The four files are of one save: never some old and some new.
        EXPECT_EQ(timeCount, count) << "round " << round;
        EXPECT_EQ(store.loadDouble("COUNT"), count) << "round " << round;
        EXPECT_TRUE(store.loadBool("K_" + std::to_string(count)) || count == 0) << "round " << round;
        if (cut) (count == countBefore ? keptOld : tookNew) += 1;
    }
    // For long runs by hand (PEACE_SAVE_KILLS): how the kills fell.
    if (std::getenv("PEACE_SAVE_KILLS"))
        std::printf("kills: %d, inside a four-file save: %d (all old: %d, all new: %d)\n", rounds, insideASave, keptOld,
                    tookNew);

    // One file damaged between two starts comes back from its previous generation,
    // whole, and the other files stay as they were.
    // The damaged copy replaces the file under its name: a kill between keeping the
    // previous generation (a hard link) and renaming the new file in can leave both
    // names on one inode, which cutting the file in place would damage twice.
    const std::string boolFile = dir + StorageManager::kBoolFile;
    const std::string whole = fixture::readText(boolFile);
    std::ofstream(boolFile + ".damaged", std::ios::binary) << whole.substr(0, whole.size() / 3);
    std::filesystem::rename(boolFile + ".damaged", boolFile);
    StorageManager store(dir);
    store.load();
    EXPECT_EQ(store.getLoadReport().restored, StorageManager::kBoolMap);
    EXPECT_EQ(store.getLoadReport().lost, 0u);
    EXPECT_TRUE(store.loadBool("FILLER_0"));
    store.flush(); // the restored file goes back under its name before the folder goes
}

} // namespace
