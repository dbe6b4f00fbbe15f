/*
 * Carries the whole game between the store and a single file, and picks the folder an export goes
 * to. Import and new game share one order: keepBackup() writes the present game out, a failure
 * there stops everything, and only then is the store replaced and asked whether saving worked. The
 * Outcome they return is the backup's, so after a failed save it can hold both a path and a
 * failure; callers test failure first. The export folder comes from running an outside tool, with
 * home and the save folder to fall back on.
 */
#include "app/SaveTransfer.h"

#include "app/SceneFlow.h"
#include "state/GameManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to the child so that xdg-user-dir sees the same HOME and other settings as the game.
extern char** environ;

namespace savetransfer {

namespace {

constexpr const char* kUserDirTool = "xdg-user-dir";

// The first `xdg-user-dir` in an absolute folder of PATH.
std::string userDirTool()
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // With "/usr/bin:/bin" the parts are 0 to 8 and 9 to 13; the missing last colon is clamped to
    // the length, 13, and start becomes 14, which ends the loop.
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = folder + "/" + kUserDirTool;
        // Empty and relative entries are skipped, as they would make the choice depend on the
        // working directory.
        if (!folder.empty() && folder.front() == '/' && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// What `xdg-user-dir NAME` prints, without a shell; empty when it cannot say.
std::string askUserDir(const std::string& tool, const char* name)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The argument array needs writable characters, so both strings are copied.
    std::string program = tool;
    std::string argument = name;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read() would never report the end
    // of the output.
    close(pipeEnds[1]);
    std::string output;
    if (spawned == 0) {
        std::array<char, 512> buffer{};
        for (ssize_t got; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0 && output.size() < 4096;)
            output.append(buffer.data(), static_cast<size_t>(got));
        int status = 0;
        // Waiting also reaps the child, which would otherwise stay as a zombie. Output from a run
        // that did not exit with 0 is discarded.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
    }
    close(pipeEnds[0]);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

bool isFolder(const std::string& path)
{
    // With an error code, a folder that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Documents, else downloads (xdg-user-dir answers the home folder for one that is
// not set up), else home, else the save folder.
std::string userFolder()
{
    const char* homeVariable = std::getenv("HOME");
    const std::string home = homeVariable ? homeVariable : "";
    if (const std::string tool = userDirTool(); !tool.empty()) {
        for (const char* name : {"DOCUMENTS", "DOWNLOAD"}) {
            const std::string folder = askUserDir(tool, name);
            // With home /home/a, a DOCUMENTS answer of /home/a is passed over and DOWNLOAD is
            // tried, so home is taken only after both.
            if (isFolder(folder) && folder != home) return folder;
        }
    }
    if (isFolder(home)) return home;
    return StorageManager::getInstance()->getDirectory();
}

std::string withSlash(std::string folder)
{
    // An empty folder stays empty, since adding a slash would turn it into the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The store's game as a backup file beside the save (a folder that holds no
// started game has nothing to keep).
Outcome keepBackup()
{
    StorageManager* store = StorageManager::getInstance();
    // An empty Outcome has no failure, so the callers go on without a backup.
    if (!store->loadBool(savekeys::kSaveInitialised)) return {};
    // The name is joined on directly, so the directory has to end with a slash.
    const std::string path = store->getDirectory() + savearchive::backupFileName(GameManager::getTime());
    return exportTo(path);
}

} // namespace

Outcome exportTo(const std::string& path)
{
    Outcome outcome;
    if (!StorageManager::getInstance()->loadBool(savekeys::kSaveInitialised)) {
        outcome.failure = "the folder holds no saved game";
        return outcome;
    }
    outcome.failure = savearchive::writeFile(path, StorageManager::getInstance()->snapshot(), GameManager::getTime());
    // The path is set only after a successful write, so a path from here names a file that was
    // written.
    if (outcome.failure.empty()) outcome.path = path;
    return outcome;
}

Outcome exportToUserFolder()
{
    return exportTo(withSlash(userFolder()) + savearchive::exportFileName(GameManager::getTime()));
}

Outcome importGame(const savearchive::Checked& game)
{
    Outcome backup = keepBackup();
    if (!backup.failure.empty()) return backup;
    // Must come after the backup, which is a snapshot of what the store holds at that moment.
    StorageManager::getInstance()->replaceAll(game.maps);
    if (const std::string failure = StorageManager::getInstance()->getSaveFailure(); !failure.empty())
        backup.failure = failure;
    return backup;
}

Outcome startOver()
{
    Outcome backup = keepBackup();
    if (!backup.failure.empty()) return backup;
    StorageManager* store = StorageManager::getInstance();
    // Emptying the store first keeps values the new game does not write from surviving out of the
    // old one.
    store->replaceAll({});
    SceneFlow::startNewGame();
    // The write has to be finished before the failure is read, or the answer would not cover the
    // new game.
    store->saveAndWait();
    if (const std::string failure = store->getSaveFailure(); !failure.empty()) backup.failure = failure;
    return backup;
}

std::string refusalText(const savearchive::ReadResult& result)
{
    using savearchive::Problem;
    // There is no default, so a compiler that checks enum switches can point out a Problem without
    // words here. The key is used for OutOfRange alone.
    switch (result.problem) {
    case Problem::None: return {};
    case Problem::Unreadable: return "ファイルを開けませんでした";
    case Problem::TooLarge: return "セーブデータにしては大きすぎるファイルです";
    case Problem::Damaged: return "ファイルがこわれているか、途中で切れています";
    case Problem::NotASave: return "peaceのセーブデータではありません";
    case Problem::FutureVersion: return "新しいバージョンのゲームで作られたセーブデータです";
    case Problem::OutOfRange: return "ありえない値が入っています（" + result.key + "）";
    case Problem::NotStarted: return "始められていないゲームのセーブデータです";
    }
    return {};
}

} // namespace savetransfer
