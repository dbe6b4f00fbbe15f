/*
 * Keeps one output stream, either a file it opened or borrowed standard output, and counts bytes
 * to know when to rotate. Opening or switching first closes the old stream; append() drives
 * rotation and flushes each line.
 */
#include "host/JsonLinesFile.h"

#include "engine/base/Log.h"

#include <cstdio>

JsonLinesFile::~JsonLinesFile() { close(); }

void JsonLinesFile::close()
{
    if (file_ && ownsFile_) std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

bool JsonLinesFile::open(const std::string& path)
{
    close();
    path_ = path;
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        eng::logOnce("lines:" + path, "cannot write to " + path);
        return false;
    }
    ownsFile_ = true;
    std::fseek(file_, 0, SEEK_END);
    // Appending resumes an existing file, so its current length counts towards the limit.
    size_ = std::ftell(file_);
    return true;
}

void JsonLinesFile::useStandardOutput()
{
    close();
    path_.clear();
    file_ = stdout;
}

void JsonLinesFile::rotate()
{
    close();
    if (std::rename(path_.c_str(), previousPartOf(path_).c_str()) != 0)
        eng::logOnce("rotate:" + path_, "cannot move " + path_ + " aside; it starts over");
    file_ = std::fopen(path_.c_str(), "w");
    ownsFile_ = file_ != nullptr;
    size_ = 0;
}

void JsonLinesFile::append(const std::string& line)
{
    if (!file_) return;
    const auto bytes = static_cast<int64_t>(line.size()) + 1;
    // With a limit of 100 and 90 bytes held, a 10-character line needs 11, and 101 rotates first.
    // An empty file takes even an oversized line whole.
    if (ownsFile_ && size_ > 0 && size_ + bytes > rotateBytes_) {
        rotate();
        if (!file_) return;
    }
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Each line is complete on disk even if the program ends abruptly.
    std::fflush(file_);
    size_ += bytes;
}
