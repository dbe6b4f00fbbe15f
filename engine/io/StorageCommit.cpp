/*
 * Keeps one process-wide callback: install replaces it, and fileReplaced runs it on the caller's
 * thread before returning.
 */
#include "engine/io/StorageCommit.h"

#include <utility>

namespace eng::storage_commit {

namespace {

std::function<void()>& committer()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void install(std::function<void()> commit) { committer() = std::move(commit); }

void fileReplaced()
{
    if (committer()) committer()();
}

} // namespace eng::storage_commit
