/*
 * Resolves resource names against one root, picks and creates the writable directory, and hands
 * whole-file reads and replacements to posix_file. Reads and existence checks resolve their path
 * first; writes take it as given, so a target in the writable directory needs that prefix from the
 * caller. Both directories are stored with a trailing slash, so joining is plain concatenation.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/PosixFile.h"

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
    // Empty stays empty, since a lone slash would name the filesystem root.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

std::string homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// The XDG base directory rules: a relative XDG_DATA_HOME is ignored.
std::string defaultWritablePath()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return withTrailingSlash(dataHome) + "peace/";
    const std::string home = homeDirectory();
    if (home.empty()) return "./peace/";
    return withTrailingSlash(home) + ".local/share/peace/";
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
    // An empty name stays empty instead of resolving to the root directory itself.
    if (filename.empty() || filename.front() == '/') return filename;
    return resourceRoot_ + filename;
}

void FileUtils::setWritablePath(const std::string& directory) { writablePath_ = withTrailingSlash(directory); }

std::string FileUtils::getWritablePath() const
{
    // Cached on first use, so later environment changes go unnoticed until setWritablePath clears
    // it with an empty string.
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    std::error_code error;
    // Runs on each call, recreating a directory deleted meanwhile; on failure the path is still
    // returned.
    fs::create_directories(writablePath_, error);
    if (error) logOnce("writable:" + writablePath_, "cannot create " + writablePath_ + ": " + error.message());
    return writablePath_;
}

bool FileUtils::isFileExist(const std::string& path) const
{
    // With an error code, a failed lookup gives false instead of throwing.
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
