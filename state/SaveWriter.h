#pragma once
// Writes save files on a thread of its own, so that a save never stalls a frame:
// flushing four files to disk takes tens of milliseconds. The caller hands over
// the finished text of a file (a snapshot taken on the main thread); a newer text
// for a path replaces one still waiting. Each file is replaced atomically
// (temporary file, flushed, renamed), so a crash leaves the old or the new file, and
// the file it replaces becomes the previous generation (path + ".bak"). What is
// waiting in one folder is written together (savefile::replaceTogether): the files
// of one save never show a mix of an older and a newer save after a crash. Texts of
// several saves waiting at once are still one state: a file not handed over again
// has not changed since.
//
// The shared writer is never destroyed. When the program exits it finishes what is
// pending, and a save made after that (a scene saving as the director takes it
// down during the exit) is written at once on the calling thread, so no save
// handed over is ever dropped. A build without threads (the browser's) always
// writes at once on the calling thread.

#include "engine/io/PosixFile.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SaveWriter {
public:
    static SaveWriter& shared();

    void write(std::string path, std::string contents);
    // Hands over the files of one save at once, to be written together.
    void writeTogether(std::map<std::string, std::string> files);
    // The text of a file, made when it is written: the writer's thread turns a
    // snapshot into text, so a large save costs the caller only the snapshot.
    using TextMaker = std::function<std::string()>;
    void writeTogether(std::map<std::string, TextMaker> files);
    // Returns once every text handed over so far is on disk or has failed.
    void flush();
    // Why the latest write of `path` failed ("step: reason"); empty when it reached
    // the disk. A failure stays until a later write of that path succeeds.
    [[nodiscard]] std::string failureOf(const std::string& path);
    // The file the latest write of `path` left there (all zero when it was gone at
    // once); nothing while a text for it waits or is being written, or when its
    // write failed.
    [[nodiscard]] std::optional<eng::posix_file::FileIdentity> writtenIdentity(const std::string& path);
    // Writes what is pending and stops the thread; from then on `write` writes at
    // once on the caller's thread.
    void finish();

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

private:
    void run();
    // Notes the outcome of one write; the caller holds the lock.
    void record(const std::string& path, std::string failure);
    // Writes the files, each folder's together; returns each path's failure.
    static std::map<std::string, std::string> writeFiles(const std::map<std::string, TextMaker>& files);

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::map<std::string, TextMaker> pending_;
    std::map<std::string, std::string> failed_;
    std::map<std::string, eng::posix_file::FileIdentity> written_;
    bool writing_ = false;
    bool finished_ = false;
    std::thread thread_;
};
