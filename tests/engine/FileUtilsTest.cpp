/*
 * Checks file access against a real temporary directory: path resolution, whole-file replacement,
 * failed writes, the writable folder, the sweep of leftover temporaries and the commit hook. Each
 * test gets its own directory, which is deleted afterwards. The file helper, program name,
 * environment, file size limit and committer belong to the whole process, so whatever a test
 * changes there has to be put back for the tests that follow.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/ProgramName.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "engine/io/StorageCommit.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using eng::FileUtils;

namespace {
class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the trailing X characters in place, so the pattern must be a
        // modifiable string.
        std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
        directory_ = mkdtemp(pattern.data());
        previousRoot_ = files().getResourceRoot();
    }
    void TearDown() override
    {
        files().setResourceRoot(previousRoot_);
        fs::remove_all(directory_);
    }

    static FileUtils& files() { return FileUtils::getInstance(); }
    [[nodiscard]] std::string pathOf(const std::string& name) const { return (directory_ / name).string(); }
    [[nodiscard]] std::vector<std::string> namesInDirectory() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename());
        return names;
    }

    fs::path directory_;
    std::string previousRoot_;
};

// Sets (or with null unsets) an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // Copied into a string because the pointer from getenv may stop being valid once the
        // variable is set anew.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, which differs from being set to an
    // empty string, so it is unset again.
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};
} // namespace

TEST_F(FileUtilsTest, RelativePathsResolveAgainstTheResourceRoot)
{
    files().setResourceRoot(directory_.string());
    EXPECT_EQ(files().getResourceRoot(), directory_.string() + "/");
    EXPECT_EQ(files().fullPathForFilename("lists/a.plist"), directory_.string() + "/lists/a.plist");
    EXPECT_EQ(files().fullPathForFilename("/etc/hostname"), "/etc/hostname");

    // The length is passed because of the zero byte inside, where a plain literal would end: 6
    // bytes for two characters, 1 for the zero, 3 for the third character and 2 for the line end
    // make 12.
    const std::string bytes("日本\0語\r\n", 12);
    ASSERT_TRUE(files().writeStringToFile(bytes, pathOf("note.txt")));
    EXPECT_TRUE(files().isFileExist("note.txt"));
    EXPECT_EQ(files().getStringFromFile("note.txt"), bytes);
    EXPECT_EQ(files().getStringFromFile(pathOf("note.txt")), bytes);

    fs::create_directory(directory_ / "folder");
    // A directory counts as absent, just like a name that does not exist.
    for (const char* absent : {"missing.txt", "folder"}) {
        EXPECT_FALSE(files().isFileExist(absent)) << absent;
        EXPECT_EQ(files().getStringFromFile(absent), std::nullopt) << absent;
    }
}

TEST_F(FileUtilsTest, WritesReplaceWholeFilesAndLeaveNothingBehind)
{
    const std::string target = pathOf("dataint.db");
    ASSERT_TRUE(files().writeStringToFile(std::string(10000, 'a'), target));
    // Much shorter than the 10000 bytes before it, so any tail of the old content would show.
    ASSERT_TRUE(files().writeStringToFile("short", target));
    EXPECT_EQ(files().getStringFromFile(target), "short");
    EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"dataint.db"});

    // A missing parent folder is not created; the write reports failure.
    EXPECT_FALSE(files().writeStringToFile("x", pathOf("no-such-folder/dataint.db")));
}

TEST_F(FileUtilsTest, AnInterruptedWriteLeavesTheOldSaveWhole)
{
    const std::string target = pathOf("dataDouble.db");
    const eng::ValueMap old{{"peace", eng::Value(12345.678)}};
    ASSERT_TRUE(eng::plist::writeFile(target, old));

    // The disk "fills up" part-way through the new file: the write must fail
    // without touching the old one.
    eng::ValueMap bigger;
    // The 2000 keys alone come to 8890 characters, well over the 4096 byte limit set below.
    for (int i = 0; i < 2000; ++i)
        bigger["k" + std::to_string(i)] = eng::Value(i * 0.5);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // The signal's default action would end the test process; when it is ignored, the write that
    // passes the limit fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, because an ordinary process could not raise a lowered hard
    // limit again.
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool written = eng::plist::writeFile(target, bigger);
    // Restored before the checks, as the same large map must be written successfully further down.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(eng::plist::readFile(target), old);
    EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"dataDouble.db"});
    EXPECT_TRUE(eng::plist::writeFile(target, bigger));
    EXPECT_EQ(eng::plist::readFile(target), bigger);
}

TEST_F(FileUtilsTest, WritablePathFollowsTheDataHomeAndIsCreated)
{
    // The folder is named after the program, as the game names itself at start.
    eng::setProgramName("peace");
    const std::string home = pathOf("home");
    const std::string dataHome = pathOf("data");
    // An unset, empty or relative data home falls back to .local/share under the home folder; only
    // an absolute path is used.
    const struct {
        const char* xdgDataHome;
        std::string expected;
    } cases[] = {
        {nullptr, home + "/.local/share/peace/"},
        {"", home + "/.local/share/peace/"},
        {"relative/ignored", home + "/.local/share/peace/"},
        {dataHome.c_str(), dataHome + "/peace/"},
    };
    const ScopedEnvironment homeVariable("HOME", home.c_str());
    for (const auto& entry : cases) {
        const ScopedEnvironment xdg("XDG_DATA_HOME", entry.xdgDataHome);
        files().setWritablePath(""); // back to the default
        EXPECT_EQ(files().getWritablePath(), entry.expected) << (entry.xdgDataHome ? entry.xdgDataHome : "unset");
        EXPECT_TRUE(fs::is_directory(entry.expected));
    }

    files().setWritablePath(pathOf("saves"));
    EXPECT_EQ(files().getWritablePath(), pathOf("saves") + "/");
    EXPECT_TRUE(fs::is_directory(pathOf("saves")));
    files().setWritablePath("");
    eng::setProgramName("");
}

// A write killed between creating its temporary file and renaming it leaves the
// file behind; only files of writers that have ended are swept, and only the
// target's own.
TEST_F(FileUtilsTest, TemporariesOfEndedWritersAreSweptOthersStay)
{
    const pid_t ended = fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child still occupies its process id and would look alive.
    waitpid(ended, nullptr, 0);
    const std::string gone = std::to_string(ended);
    const std::string self = std::to_string(getpid());

    std::vector<std::string> swept = {"dataint.db.tmp-" + gone + "-0", "dataint.db.tmp-" + gone + "-17"};
    // Names to be left alone: the target itself, temporaries of two living processes (this one and
    // process 1), one whose counter is not a number, one with no counter, and one that belongs to
    // another target.
    std::vector<std::string> kept = {"dataint.db",
                                     "dataint.db.tmp-" + self + "-3",
                                     "dataint.db.tmp-1-0",
                                     "dataint.db.tmp-" + gone + "-x",
                                     "dataint.db.tmp-" + gone,
                                     "dataBool.db.tmp-" + gone + "-0"};
    for (const auto* names : {&swept, &kept})
        for (const std::string& name : *names)
            std::ofstream(pathOf(name)) << "partial";

    EXPECT_EQ(eng::posix_file::removeAbandonedTemporaries(pathOf("dataint.db")), 2);
    std::vector<std::string> left = namesInDirectory();
    // Directory iteration has no defined order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// A host whose files reach durable storage only on request (the browser's) is asked
// once per file that was replaced, and never for a write that failed.
TEST_F(FileUtilsTest, EveryReplacedFileAsksTheInstalledCommitter)
{
    int commits = 0;
    eng::storage_commit::install([&commits] { ++commits; });
    EXPECT_TRUE(eng::posix_file::replaceAtomically(pathOf("a.db"), "one"));
    EXPECT_TRUE(eng::posix_file::replaceKeepingPrevious(pathOf("a.db"), "two", pathOf("a.db.bak")).ok());
    EXPECT_FALSE(eng::posix_file::replaceAtomically(pathOf("missing/b.db"), "three"));
    // An empty function uninstalls the committer, which holds a reference to the local counter and
    // must not outlive it.
    eng::storage_commit::install({});
    // Once per replacement: the previous generation is in place before it is asked.
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(files().getStringFromFile(pathOf("a.db.bak")), "one");
    EXPECT_TRUE(eng::posix_file::replaceAtomically(pathOf("a.db"), "four"));
    EXPECT_EQ(commits, 2) << "no committer, nothing asked";
}
