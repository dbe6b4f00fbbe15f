#pragma once
// A host whose writable directory lives in memory and reaches durable storage only
// when asked (a browser copies it into its own storage) installs a committer here.
// Every file replaced whole calls `fileReplaced`, which asks the committer to make
// the change durable. Where the file system is durable already nothing is installed.

#include <functional>

namespace eng::storage_commit {

// Replaces the committer; an empty function removes it.
void install(std::function<void()> commit);
// Called after a file has been replaced; does nothing without a committer.
void fileReplaced();

} // namespace eng::storage_commit
