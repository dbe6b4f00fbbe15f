#include "engine/platform/Host.h"

#include "engine/base/Log.h"
#include "engine/base/ProgramName.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Random.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SystemDialog.h"
#include "engine/scene/Director.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebHost.h"
#endif

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

namespace eng::platform {

namespace {

// The resources/ folder beside the running program (a build folder), or, for a
// program installed as PREFIX/bin/NAME, PREFIX/share/NAME/resources/.
std::string resourcesBesideProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "resources/";
    const std::filesystem::path beside = program.parent_path() / "resources";
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / programName() / "resources";
    if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error))
        return installed.string() + "/";
    return beside.string() + "/";
}

std::string absolute(const std::string& directory)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(directory, error);
    return error ? directory : path.string();
}

void setUpFilesAndRandomness(const RunOptions& options)
{
    FileUtils& files = FileUtils::getInstance();
    // Absolute, so that paths built from the root never get the root a second time.
    files.setResourceRoot(options.resourceDir.empty() ? resourcesBesideProgram() : absolute(options.resourceDir));
    if (!options.saveDir.empty()) files.setWritablePath(absolute(options.saveDir));
    if (options.seed) {
        Random::getInstance().seed(*options.seed);
    } else {
        Random::getInstance().useSystemSource();
    }
}

// The exit status of a copy started on a writable folder another copy holds.
constexpr int kFolderInUseStatus = 2;

// One copy of the program holds its writable folder at a time (a browser tab has
// storage of its own). Null when another copy holds it: that has been said.
std::unique_ptr<FolderLock> holdWritableFolder(const RunOptions& options)
{
    const std::string folder = FileUtils::getInstance().getWritablePath();
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->state() == FolderLock::State::Unavailable) log("cannot lock " + folder + " (" + lock->failure() + ")");
    if (lock->state() != FolderLock::State::HeldElsewhere) return lock;
    std::cerr << programName() << ": the game is already running in " << folder << "\n";
    if (!options.headless && !options.folderInUseText.empty())
        tellProblem(programName(), options.folderInUseText + "\n" + folder);
    return nullptr;
}

// The window on the desktop, the page in a browser.
int runWithScreen(Application& application, const RunOptions& options)
{
#ifdef __EMSCRIPTEN__
    return WebHost(application, options).run();
#else
    return DesktopHost(application, options).run();
#endif
}

// `--export`: no window, no game; 0 when the file was written, else 2 with the reason.
int exportSave(Application& application, const std::string& path)
{
    const std::string failure = application.exportSaveTo(path);
    if (!failure.empty()) {
        std::cerr << programName() << ": the save was not exported: " << failure << "\n";
        return 2;
    }
    std::cout << programName() << ": the save is in " << path << "\n";
    return 0;
}

} // namespace

int runHost(const RunOptions& options, Application& application)
{
    try {
        setUpFilesAndRandomness(options);
        // Exports and imports too: a running copy would overwrite what they read or write.
        const auto folderLock = holdWritableFolder(options);
        if (!folderLock) return kFolderInUseStatus;
        if (!options.exportPath.empty()) return exportSave(application, options.exportPath);
        if (!options.importPath.empty()) {
            const std::string refusal = application.importSaveFrom(options.importPath);
            if (!refusal.empty()) {
                std::cerr << programName() << ": " << options.importPath << " was not imported: " << refusal << "\n";
                return 2;
            }
        }
        const int status =
            options.headless ? HeadlessHost(application, options).run() : runWithScreen(application, options);
        // The scene goes while the game's managers still exist: its nodes hand back
        // what they hold (sheets, listeners) in their destructors.
        Director::getInstance()->reset();
        return status;
    } catch (const std::exception& failure) {
        std::cerr << programName() << ": " << failure.what() << "\n";
        return 1;
    }
}

} // namespace eng::platform
