#pragma once
// The player's progress: four typed maps (integer, double, boolean, text) kept in
// memory and persisted one file per map in the writable directory. Reads are hash
// lookups with no file access; writes only change memory and mark their map dirty,
// and `save` rewrites each dirty map as a whole property-list file.
//
// `save` takes a snapshot of each dirty map on the calling thread and hands it to
// the background SaveWriter, which makes its text, writes a temporary file, flushes it and renames
// it over the old one, so a save costs a frame nothing and a crash never leaves a
// torn file. Each save keeps the file it replaces as the previous generation
// (".bak"). A save file that exists but cannot be read is renamed aside
// (".corrupt") and its map is restored from that generation; a map with neither
// is reported as lost, for the game to rebuild (the new game of app/).
//
// A number of the other kind reads as its value; any other value a map cannot hold
// makes its file unreadable (savecheck, SaveCheck.h). A file the permissions keep
// closed is left alone: its map is read from the previous generation and is not
// saved, and saving reports why.
//
// A save writes every dirty map, and every map whose file is missing or is no
// longer the file this store last read or wrote (the folder emptied or a file put
// back under the running game).

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/io/PosixFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SaveWriter;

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

    // The four maps, as bits of the masks below.
    enum MapKind : unsigned { kIntMap = 1u, kDoubleMap = 2u, kBoolMap = 4u, kStringMap = 8u, kAllMaps = 15u };
    // What the last `load` found.
    struct LoadReport {
        bool heldSave = false;              // any save file or generation stood in the folder
        unsigned restored = 0;              // maps read from their previous generation
        unsigned lost = 0;                  // maps not read although the folder held a save
        unsigned closed = 0;                // maps whose file the permissions keep closed (never saved)
        std::vector<std::string> keptAside; // where damaged files were moved
    };
    [[nodiscard]] const LoadReport& getLoadReport() const { return report_; }

    // Rebuilds the maps of `maps` from what `writeDefaults` writes (through the
    // usual setters), keeping every other map exactly as it is in memory and on
    // disk; saves asked for meanwhile wait. The rebuilt maps are then saved.
    void rebuildMaps(unsigned maps, const std::function<void()>& writeDefaults);

    // Maps restored or rebuilt since the last call, for a notice to the player.
    struct Recovery {
        unsigned restored = 0;
        unsigned rebuilt = 0;
        unsigned closed = 0;
        bool startedOver = false; // nothing could be read: a new game began
    };
    Recovery takeRecovery();
    // A new game was written over a folder whose save could not be read at all.
    void noteStartedOver() { recovery_.startedOver = true; }

    // Why saving fails ("FOLDER: step: reason"); empty once a save reached the disk.
    [[nodiscard]] std::string getSaveFailure() const;

    // All four maps, under "int", "double", "bool" and "string" (headless dumps,
    // exported saves).
    [[nodiscard]] eng::ValueMap snapshot() const;
    // Replaces all four maps with those of `maps` (laid out as `snapshot` gives them:
    // an imported game) and returns once they are on disk, each file's previous
    // generation kept as by every save.
    void replaceAll(const eng::ValueMap& maps);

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
    void markDirty(unsigned map);
    // A snapshot of one map, turned into its file's text by the writer's thread.
    std::function<std::string()> textMakerOf(unsigned map) const;
    void clearMaps();
    // True when map `index` must be written although it did not change.
    bool fileNeedsRewrite(size_t index, SaveWriter& writer);

    std::string directory_;
    Map<int32_t> ints_;
    Map<double> doubles_;
    Map<bool> bools_;
    Map<std::string> strings_;
    // Per map (index = bit position): the file this store read at `load`, and
    // whether it has handed a text of its own to the writer since.
    std::optional<eng::posix_file::FileIdentity> loadedFiles_[4];
    bool writtenSinceLoad_[4] = {};
    // Why a closed map is not saved.
    std::string closedFailure_;
    unsigned dirty_ = 0;
    int saveHolds_ = 0;
    LoadReport report_;
    Recovery recovery_;
    uint64_t intBoolRevision_ = 0;
};
