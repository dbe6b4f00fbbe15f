/*
 * Appends timestamped lines to one process-wide log file and rotates it by size. startLogFile
 * opens the file and takes over its present length; writeToLogFile adds to that count and calls
 * rotate before a line that would not fit. The mutex guards this shared state, and a null file
 * means logging is off.
 */
#include "engine/base/LogFile.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace eng {

namespace {

struct LogFile {
    std::mutex guard;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t maxBytes = 0;
    std::size_t size = 0;
};

// Lives for the whole process: the save writer's thread may log while it exits.
LogFile& logFile()
{
    static auto* instance = new LogFile;
    return *instance;
}

// The current file becomes NAME.1 and an empty one takes its place.
void rotate(LogFile& log)
{
    std::fclose(log.file);
    std::error_code ignored;
    std::filesystem::rename(log.path, log.path + ".1", ignored);
    log.file = std::fopen(log.path.c_str(), "a");
    log.size = 0;
}

} // namespace

bool startLogFile(const std::string& path, std::size_t maxBytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Opened before the old file is closed, so a failure leaves a running log as it was.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return false;
    LogFile& log = logFile();
    std::lock_guard lock(log.guard);
    if (log.file) std::fclose(log.file);
    log.file = file;
    log.path = path;
    log.maxBytes = maxBytes;
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    log.size = sizeError ? 0 : static_cast<std::size_t>(size);
    return true;
}

void stopLogFile()
{
    LogFile& log = logFile();
    std::lock_guard lock(log.guard);
    if (log.file) std::fclose(log.file);
    log.file = nullptr;
}

void writeToLogFile(std::string_view line)
{
    LogFile& log = logFile();
    std::lock_guard lock(log.guard);
    if (!log.file) return;
    // With a limit of 1000, a size of 990 and a 20-byte line, 990 + 20 + 1 = 1011 rotates first.
    // An empty file is not rotated, however long the line.
    if (log.size > 0 && log.size + line.size() + 1 > log.maxBytes) rotate(log);
    // rotate leaves a null file when reopening fails.
    if (!log.file) return;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    std::fputs(stamp, log.file);
    std::fwrite(line.data(), 1, line.size(), log.file);
    std::fputc('\n', log.file);
    // A crash must not take the last lines with it.
    std::fflush(log.file);
    log.size += std::char_traits<char>::length(stamp) + line.size() + 1;
}

} // namespace eng
