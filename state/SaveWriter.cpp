#include "state/SaveWriter.h"

#include "engine/io/PosixFile.h"
#include "state/SaveFile.h"

#include <cstdlib>

namespace {

// A browser build without threads writes each file at once on the caller's thread
// (its files are in memory until the host copies them to the browser's storage).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWritesInBackground = false;
#else
constexpr bool kWritesInBackground = true;
#endif

// The failure, or empty when the text is on the disk.
std::string writeFile(const std::string& path, const std::string& contents)
{
    return eng::posix_file::replaceKeepingPrevious(path, contents, savefile::previousPathFor(path)).failure;
}

} // namespace

SaveWriter& SaveWriter::shared()
{
    // Leaked on purpose: scenes taken down by static destructors still save through it.
    static SaveWriter* writer = [] {
        auto* created = new SaveWriter();
        std::atexit([] { shared().finish(); });
        return created;
    }();
    return *writer;
}

SaveWriter::~SaveWriter() { finish(); }

void SaveWriter::write(std::string path, std::string contents)
{
    std::unique_lock lock(mutex_);
    if (finished_ || !kWritesInBackground) {
        lock.unlock();
        std::string failure = writeFile(path, contents);
        lock.lock();
        record(path, std::move(failure));
        return;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    pending_[std::move(path)] = std::move(contents);
    lock.unlock();
    work_.notify_one();
}

void SaveWriter::flush()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

std::string SaveWriter::failureOf(const std::string& path)
{
    std::lock_guard lock(mutex_);
    const auto found = failed_.find(path);
    return found == failed_.end() ? std::string() : found->second;
}

void SaveWriter::finish()
{
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        finished_ = true;
    }
    work_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::record(const std::string& path, std::string failure)
{
    if (failure.empty()) {
        failed_.erase(path);
    } else {
        failed_[path] = std::move(failure);
    }
}

void SaveWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return finished_ || !pending_.empty(); });
        // Pending files are written even when finishing, so nothing handed over is lost.
        if (pending_.empty()) return;
        auto next = pending_.extract(pending_.begin());
        writing_ = true;
        lock.unlock();
        std::string failure = writeFile(next.key(), next.mapped());
        lock.lock();
        writing_ = false;
        record(next.key(), std::move(failure));
        if (pending_.empty()) done_.notify_all();
    }
}
