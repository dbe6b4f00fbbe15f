#pragma once
// Whole-file reads and crash-safe whole-file writes on POSIX file descriptors.
// The write goes to a fresh temporary file in the target's directory, is flushed to
// the disk and renamed over the target, so the target is always either the old file
// or the new one, never a torn mix.

#include <optional>
#include <string>

namespace eng::posix_file {

// The whole file, or nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> readWhole(const std::string& path);

// True when `contents` is on the disk under `path`. On failure the old file, if
// any, is left as it was and no temporary file remains.
bool replaceAtomically(const std::string& path, const std::string& contents);

// Removes what writes of `path` by processes that no longer run left behind (a
// crash or a kill between creating the temporary file and renaming it). Files of
// running processes, this one included, are theirs and stay. Returns how many went.
int removeAbandonedTemporaries(const std::string& path);

} // namespace eng::posix_file
