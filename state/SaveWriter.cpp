#include "state/SaveWriter.h"

#include "engine/io/FileUtils.h"

SaveWriter& SaveWriter::shared()
{
    static SaveWriter writer;
    return writer;
}

SaveWriter::~SaveWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::write(std::string path, std::string contents)
{
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        pending_[std::move(path)] = std::move(contents);
    }
    work_.notify_one();
}

void SaveWriter::flush()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

bool SaveWriter::takeFailure(const std::string& path)
{
    std::lock_guard lock(mutex_);
    return failed_.erase(path) != 0;
}

void SaveWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // Pending files are written even when stopping, so nothing handed over is lost.
        if (pending_.empty()) return;
        auto next = pending_.extract(pending_.begin());
        writing_ = true;
        lock.unlock();
        const bool written = eng::FileUtils::getInstance().writeStringToFile(next.mapped(), next.key());
        lock.lock();
        writing_ = false;
        if (written) {
            failed_.erase(next.key());
        } else {
            failed_.insert(next.key());
        }
        if (pending_.empty()) done_.notify_all();
    }
}
