#pragma once
// Writes save files on a thread of its own, so that a save never stalls a frame:
// flushing four files to disk takes tens of milliseconds. The caller hands over
// the finished text of a file (a snapshot taken on the main thread); a newer text
// for a path replaces one still waiting. Each file is replaced atomically
// (temporary file, flushed, renamed), so a crash leaves the old or the new file.
// Pending writes are finished when the program exits normally.

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class SaveWriter {
public:
    static SaveWriter& shared();

    void write(std::string path, std::string contents);
    // Returns once every text handed over so far is on disk or has failed.
    void flush();
    // True (once) when the latest write of `path` failed, so the caller writes it again.
    bool takeFailure(const std::string& path);

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::map<std::string, std::string> pending_;
    std::set<std::string> failed_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
