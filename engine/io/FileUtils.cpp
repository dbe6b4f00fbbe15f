/*
 * Turns the names the game uses into full paths and hands reading and replacing of files to
 * posix_file. Reads and existence checks go through the resource root; writes take their path as
 * given, so callers build it from the writable path. That path is worked out on first request and
 * kept until it is set again.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/ProgramName.h"
#include "engine/io/PosixFile.h"

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string withTrailingSlash(std::string directory)
{
    // Empty stays empty: a slash here would turn "no directory" into the file system's root, and
    // getWritablePath takes empty to mean the default.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

std::string homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // With HOME unset or empty, the user's entry in the password database decides.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// The XDG base directory rules: a relative XDG_DATA_HOME is ignored. The folder is
// the program's own, so its name must be known.
std::string defaultWritablePath()
{
    assert(!programName().empty() && "the program's name is set before the writable directory is asked for");
    // Never the data home itself, which other programs share.
    const std::string folder = (programName().empty() ? std::string("unnamed") : programName()) + "/";
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return withTrailingSlash(dataHome) + folder;
    const std::string home = homeDirectory();
    // With no home at all the folder lands in the working directory.
    if (home.empty()) return "./" + folder;
    return withTrailingSlash(home) + ".local/share/" + folder;
}
} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(const std::string& directory) { resourceRoot_ = withTrailingSlash(directory); }

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    // An empty name stays empty instead of naming the resource root itself.
    if (filename.empty() || filename.front() == '/') return filename;
    return resourceRoot_ + filename;
}

void FileUtils::setWritablePath(const std::string& directory) { writablePath_ = withTrailingSlash(directory); }

std::string FileUtils::getWritablePath() const
{
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    std::error_code error;
    // Runs on each call, so a folder deleted meanwhile is made again. A failure is only logged and
    // the path still returned; the later write then reports false.
    fs::create_directories(writablePath_, error);
    if (error) logOnce("writable:" + writablePath_, "cannot create " + writablePath_ + ": " + error.message());
    return writablePath_;
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_regular_file(fullPathForFilename(path), error);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path) const
{
    return posix_file::readWhole(fullPathForFilename(path));
}

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& path) const
{
    return posix_file::replaceAtomically(path, contents);
}

} // namespace eng
