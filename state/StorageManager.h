#pragma once
// The player's progress: four typed maps (integer, double, boolean, text) kept in
// memory and persisted one file per map in the writable directory. Reads are hash
// lookups with no file access; writes only change memory and mark their map dirty,
// and `save` rewrites each dirty map as a whole property-list file.
//
// `save` takes a snapshot of each dirty map on the calling thread and hands it to
// the background SaveWriter, which writes a temporary file, flushes it and renames
// it over the old one, so a save costs a frame nothing and a crash never leaves a
// torn file. A save file that exists but cannot be read is renamed aside
// (".corrupt") before the map starts empty, so the next save cannot overwrite the
// player's only copy.

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class StorageManager : public eng::Ref {
public:
    // The store of the writable directory, created and loaded on the first call.
    // Lives as long as the process.
    static StorageManager* getInstance();

    // Replaces all four maps with the contents of their files (absent file: empty).
    void load();
    // Writes every dirty map to its file (in the background). A map whose write
    // failed is written again by the next save.
    void save();
    // Saves and returns once the files are on disk (or have failed): for the moments
    // after which the program may be stopped, such as going to the background.
    void saveAndWait();
    // Waits until every save handed over so far has reached the disk (or failed).
    // `load` and the end of the program do this by themselves.
    void flush();

    void saveInt(std::string_view key, int32_t value);
    [[nodiscard]] int32_t loadInt(std::string_view key) const;
    void saveDouble(std::string_view key, double value);
    [[nodiscard]] double loadDouble(std::string_view key) const;
    void saveBool(std::string_view key, bool value);
    [[nodiscard]] bool loadBool(std::string_view key) const;
    void saveString(std::string_view key, const std::string& value);
    [[nodiscard]] std::string loadString(std::string_view key) const;
    // 64-bit times, kept as decimal text in the string map.
    void saveLongLong(std::string_view key, long long value);
    [[nodiscard]] long long loadLongLong(std::string_view key) const;

    // All four maps, under "int", "double", "bool" and "string" (headless dumps).
    [[nodiscard]] eng::ValueMap snapshot() const;

    // Points the store at another directory and loads it there (tests, tools).
    void setDirectory(std::string directory);
    [[nodiscard]] const std::string& getDirectory() const { return directory_; }

    // Count of changes to the integer and boolean maps (writes and loads). Rules that
    // read many of those values every frame keep their result until it moves.
    [[nodiscard]] uint64_t getIntBoolRevision() const { return intBoolRevision_; }

    static constexpr const char* kIntFile = "dataint.db";
    static constexpr const char* kDoubleFile = "dataDouble.db";
    static constexpr const char* kBoolFile = "dataBool.db";
    static constexpr const char* kStringFile = "dataString.db";

    explicit StorageManager(std::string directory);
    ~StorageManager() override;

private:
    // Key lookups by string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    template <class T> using Map = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    template <class T> static void put(Map<T>& map, std::string_view key, T value);
    template <class T> static T find(const Map<T>& map, std::string_view key, T absent);

    std::string pathOf(const char* file) const { return directory_ + file; }

    std::string directory_;
    Map<int32_t> ints_;
    Map<double> doubles_;
    Map<bool> bools_;
    Map<std::string> strings_;
    bool intDirty_ = false;
    bool doubleDirty_ = false;
    bool boolDirty_ = false;
    bool stringDirty_ = false;
    uint64_t intBoolRevision_ = 0;
};
