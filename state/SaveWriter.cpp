#include "state/SaveWriter.h"

#include "engine/io/PosixFile.h"
#include "state/SaveFile.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// A browser build without threads writes each save at once on the caller's thread
// (its files are in memory until the host copies them to the browser's storage).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWritesInBackground = false;
#else
constexpr bool kWritesInBackground = true;
#endif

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
    std::map<std::string, std::string> files;
    files.emplace(std::move(path), std::move(contents));
    writeTogether(std::move(files));
}

void SaveWriter::writeTogether(std::map<std::string, std::string> files)
{
    std::map<std::string, TextMaker> makers;
    for (auto& [path, text] : files)
        makers.emplace(path, [text = std::move(text)] { return text; });
    writeTogether(std::move(makers));
}

void SaveWriter::writeTogether(std::map<std::string, TextMaker> files)
{
    std::unique_lock lock(mutex_);
    for (const auto& entry : files)
        written_.erase(entry.first);
    if (finished_ || !kWritesInBackground) {
        lock.unlock();
        auto failures = writeFiles(files);
        lock.lock();
        for (auto& [path, failure] : failures)
            record(path, std::move(failure));
        return;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    for (auto& [path, contents] : files)
        pending_[path] = std::move(contents);
    lock.unlock();
    work_.notify_one();
}

std::map<std::string, std::string> SaveWriter::writeFiles(const std::map<std::string, TextMaker>& files)
{
    std::map<std::string, std::map<std::string, std::string>> byFolder;
    for (const auto& [path, makeText] : files)
        byFolder[std::filesystem::path(path).parent_path().string()].emplace(path, makeText());
    std::map<std::string, std::string> failures;
    for (const auto& [folder, together] : byFolder)
        failures.merge(savefile::replaceTogether(together));
    return failures;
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

std::optional<eng::posix_file::FileIdentity> SaveWriter::writtenIdentity(const std::string& path)
{
    std::lock_guard lock(mutex_);
    const auto found = written_.find(path);
    if (found == written_.end()) return std::nullopt;
    return found->second;
}

void SaveWriter::record(const std::string& path, std::string failure)
{
    // A newer text for the path already waits: the file written now is not its last.
    // A file gone again at once (its folder moved away) is noted as no file at all, so
    // the next save sees that it is not there.
    if (failure.empty() && !pending_.count(path))
        written_[path] = eng::posix_file::identityOf(path).value_or(eng::posix_file::FileIdentity{});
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
        // Everything waiting goes at once, so the files of one save stay together.
        const std::map<std::string, TextMaker> files = std::exchange(pending_, {});
        writing_ = true;
        lock.unlock();
        auto failures = writeFiles(files);
        lock.lock();
        writing_ = false;
        for (auto& [path, failure] : failures)
            record(path, std::move(failure));
        if (pending_.empty()) done_.notify_all();
    }
}
