#pragma once
// File access for the game: paths relative to the resource root (the built
// resources/ folder), the writable directory for saves and logs, whole-file reads.

#include <optional>
#include <string>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    // Resource root, e.g. "build/resources/"; stored with a trailing slash.
    void setResourceRoot(const std::string& directory);
    [[nodiscard]] const std::string& getResourceRoot() const { return resourceRoot_; }
    // An absolute path is returned unchanged; a relative one is joined to the root.
    [[nodiscard]] std::string fullPathForFilename(const std::string& filename) const;

    // The writable directory (saves, logs), with a trailing slash; created on demand.
    // Default: $XDG_DATA_HOME/NAME/ or ~/.local/share/NAME/, NAME the program's name
    // (ProgramName.h); an empty directory
    // given to setWritablePath goes back to it.
    void setWritablePath(const std::string& directory);
    [[nodiscard]] std::string getWritablePath() const;

    [[nodiscard]] bool isFileExist(const std::string& path) const;
    // Whole contents of a file (resolved like fullPathForFilename), or nothing.
    [[nodiscard]] std::optional<std::string> getStringFromFile(const std::string& path) const;
    // Atomic replace: temporary file in the same directory, flushed, renamed. `path`
    // is used as given (not joined to the resource root); a missing directory fails.
    bool writeStringToFile(const std::string& contents, const std::string& path) const;

private:
    FileUtils() = default;
    std::string resourceRoot_;
    mutable std::string writablePath_;
};

} // namespace eng
