#pragma once
// A file the host appends one JSON object a line to (analytics, the ad record),
// each line flushed as it is written. It never grows past a size: the full file
// becomes its previous part (path + ".1", replacing an older one) and a fresh file
// goes on, so the last few megabytes are always kept and a long run fills no disk.

#include <cstdint>
#include <cstdio>
#include <string>

class JsonLinesFile {
public:
    static constexpr int64_t kRotateBytes = 4 << 20;

    explicit JsonLinesFile(int64_t rotateBytes = kRotateBytes) : rotateBytes_(rotateBytes) {}
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;
    ~JsonLinesFile();

    // Appends to `path` from now on; false when it cannot be opened (lines are then
    // dropped, and the failure is logged once).
    bool open(const std::string& path);
    // Writes to standard output from now on (never rotated).
    void useStandardOutput();
    [[nodiscard]] bool isOpen() const { return file_ != nullptr; }
    [[nodiscard]] const std::string& path() const { return path_; }

    void append(const std::string& line);

    static std::string previousPartOf(const std::string& path) { return path + ".1"; }

private:
    void close();
    void rotate();

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false; // standard output is not ours to close
    std::string path_;
    int64_t size_ = 0;
    int64_t rotateBytes_;
};
