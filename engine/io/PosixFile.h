#pragma once
// Whole-file reads and crash-safe whole-file writes on POSIX file descriptors.
// The write goes to a fresh temporary file in the target's directory, is flushed to
// the disk and renamed over the target, so the target is always either the old file
// or the new one, never a torn mix.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng::posix_file {

// The whole file, or nothing when it is missing, not a regular file, unreadable or
// longer than `maxBytes`. Opening never blocks (a FIFO or a device reads as nothing).
std::optional<std::string> readWhole(const std::string& path, size_t maxBytes = SIZE_MAX);
// The same, with the reason when there is nothing: the errno of the step that
// failed (EACCES for a file the permissions keep closed), or 0 when the entry is
// no regular file or is too long.
struct ReadOutcome {
    std::optional<std::string> contents;
    int error = 0;
};
ReadOutcome readWholeSayingWhy(const std::string& path, size_t maxBytes = SIZE_MAX);

// Writes `contents` to `path` in place (following a link), truncating what was
// there; true only when every byte went out and the file closed without an error.
// Only a regular file (or a new one) is written: opening never blocks, and a FIFO
// or a device at `path` is refused.
bool writeWhole(const std::string& path, const std::string& contents);

// True when anything at all stands at `path` (a file, a directory, a dangling link).
bool entryExists(const std::string& path);

// Which file stands at `path`: a file replaced, rewritten or put back by another
// program has another identity than the one written last.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when no regular file stands there (following links).
std::optional<FileIdentity> identityOf(const std::string& path);

// How a replacement went: empty `failure` when `contents` reached the disk.
struct WriteOutcome {
    std::string failure; // "step: reason", e.g. "rename: Not a directory"
    [[nodiscard]] bool ok() const { return failure.empty(); }
};

// True when `contents` is on the disk under `path`. On failure the old file, if
// any, is left as it was and no temporary file remains.
bool replaceAtomically(const std::string& path, const std::string& contents);
// The same, saying why it failed.
WriteOutcome replaceSayingWhy(const std::string& path, const std::string& contents);
// The same, and the file that stood at `path` before (if a regular file) now stands
// at `previousPath`, put there by a rename too, so both names always hold whole files.
WriteOutcome replaceKeepingPrevious(const std::string& path, const std::string& contents,
                                    const std::string& previousPath);

// Renames the whole file at `from` over `path`, the file that stood there going to
// `previousPath` as in `replaceKeepingPrevious`: the last step of a replacement
// whose new file was written (and flushed) ahead, under another name.
WriteOutcome moveKeepingPrevious(const std::string& from, const std::string& path, const std::string& previousPath);

// Removes what writes of `path` by processes that no longer run left behind (a
// crash or a kill between creating the temporary file and renaming it). Files of
// running processes, this one included, are theirs and stay. Returns how many went.
int removeAbandonedTemporaries(const std::string& path);

} // namespace eng::posix_file
