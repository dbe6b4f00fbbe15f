/*
 * Holds the four typed maps of a save in memory and moves them to and from their files. Setters go
 * through `put` and `markDirty`; `save` turns dirty bits into text makers with copies of the maps
 * and hands them to the shared SaveWriter. What the writer reports back, identities and failures,
 * lets `fileNeedsRewrite` pick clean maps that must be written again. `load` runs the other way,
 * through savecheck into the maps, and starts the report and the dirty bits anew. One index, 0 to
 * 3, links file, bit, check and per-file state throughout.
 */
#include "state/StorageManager.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "state/SaveCheck.h"
#include "state/SaveFile.h"
#include "state/SaveWriter.h"

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

// The order is binding: position i gives the MapKind bit 1 << i, the check `whyRefused(i, ...)`
// and the map that `load` fills from `loaded[i]`. The bool file, for example, is index 2 and bit
// 4.
constexpr std::array<const char*, 4> kFiles = {StorageManager::kIntFile, StorageManager::kDoubleFile,
                                               StorageManager::kBoolFile, StorageManager::kStringFile};

unsigned bitOf(size_t index) { return 1u << index; }

// The entries of `stored` as `read` takes them; the file's check has already
// refused any entry it would not.
template <class T, class Read> void fill(T& map, const eng::ValueMap& stored, Read read)
{
    map.clear();
    map.reserve(stored.size());
    for (const auto& [key, value] : stored)
        if (auto taken = read(value)) map.emplace(key, std::move(*taken));
}

template <class T> eng::ValueMap toValueMap(const T& map)
{
    eng::ValueMap result;
    result.reserve(map.size());
    for (const auto& [key, value] : map)
        result.emplace(key, eng::Value(value));
    return result;
}

std::string withTrailingSlash(std::string directory)
{
    // `pathOf` only joins directory and file name, so "save" must become "save/". An empty
    // directory stays empty and gives relative names, not names at the root.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

} // namespace

StorageManager* StorageManager::getInstance()
{
    // The constructor reads no file, so `load` runs before anyone gets the pointer. Nothing that
    // `load` runs may call `getInstance`, as this static would still be initialising.
    static StorageManager* instance = [] {
        auto* store = new StorageManager(eng::FileUtils::getInstance().getWritablePath());
        store->load();
        return store;
    }();
    return instance;
}

StorageManager::StorageManager(std::string directory) : directory_(withTrailingSlash(std::move(directory))) {}

StorageManager::~StorageManager() = default;

void StorageManager::setDirectory(std::string directory)
{
    directory_ = withTrailingSlash(std::move(directory));
    // Saves already handed over still go to the old paths, and `load` waits for them; changes not
    // yet saved are dropped with the dirty bits.
    load();
}

void StorageManager::flush() { SaveWriter::shared().flush(); }

void StorageManager::markDirty(unsigned map)
{
    dirty_ |= map;
    if (map & (kIntMap | kBoolMap)) ++intBoolRevision_;
}

void StorageManager::load()
{
    // What an earlier save handed over must be on disk before it is read back.
    flush();
    report_ = {};
    dirty_ = 0;
    closedFailure_.clear();
    std::vector<std::string> paths;
    for (const char* file : kFiles)
        paths.push_back(pathOf(file));
    savefile::finishInterruptedSave(paths);
    std::array<savefile::Loaded, 4> loaded;
    for (size_t i = 0; i < kFiles.size(); ++i) {
        // A run killed in the middle of a save leaves its temporary files behind.
        eng::posix_file::removeAbandonedTemporaries(pathOf(kFiles[i]));
        eng::posix_file::removeAbandonedTemporaries(savefile::previousPathFor(pathOf(kFiles[i])));
        loaded[i] =
            savefile::load(pathOf(kFiles[i]), [i](const eng::ValueMap& map) { return savecheck::whyRefused(i, map); });
        // This is settled only when the loop is over, so outcomes are judged in a second one: an
        // absent int file is lost if the string file, read last, held something, while a folder
        // with all four absent has lost nothing.
        if (loaded[i].outcome != savefile::Outcome::Absent) report_.heldSave = true;
        loadedFiles_[i] = eng::posix_file::identityOf(pathOf(kFiles[i]));
        writtenSinceLoad_[i] = false;
    }
    fill(ints_, loaded[0].map, savecheck::asStoredInt);
    fill(doubles_, loaded[1].map, savecheck::asStoredDouble);
    fill(bools_, loaded[2].map, savecheck::asStoredBool);
    fill(strings_, loaded[3].map, savecheck::asStoredString);
    for (size_t i = 0; i < kFiles.size(); ++i) {
        const auto outcome = loaded[i].outcome;
        if (outcome == savefile::Outcome::Restored) report_.restored |= bitOf(i);
        if (outcome == savefile::Outcome::Lost || (outcome == savefile::Outcome::Absent && report_.heldSave))
            report_.lost |= bitOf(i);
        if (loaded[i].closed) {
            report_.closed |= bitOf(i);
            if (closedFailure_.empty())
                closedFailure_ = std::string(kFiles[i]) + " cannot be read for its permissions; it is not saved "
                                                          "over until they let the game read it";
        }
        for (auto& aside : loaded[i].keptAside)
            report_.keptAside.push_back(std::move(aside));
    }
    // `fill` bypasses `markDirty`, so results kept against the old count have to be made stale
    // here.
    ++intBoolRevision_;
    // Added with |= because another load may come before `takeRecovery`, while `report_` describes
    // the last load alone.
    recovery_.restored |= report_.restored & ~report_.closed;
    recovery_.closed |= report_.closed;
    // A restored map goes back under its own name at once.
    if (report_.restored & ~report_.closed) {
        markDirty(report_.restored & ~report_.closed);
        save();
    }
}

namespace {
// A snapshot of `map`, made into its file's text when the writer gets to it.
template <class T> SaveWriter::TextMaker textMakerFor(const T& map)
{
    // The capture copies the map on the calling thread, so the writer's thread never reads a map
    // the game is changing.
    return [snapshot = map] { return eng::plist::serialize(toValueMap(snapshot)); };
}
} // namespace

std::function<std::string()> StorageManager::textMakerOf(unsigned map) const
{
    // Expects exactly one bit: a combined mask such as kAllMaps would reach the default branch and
    // give the string map alone.
    switch (map) {
    case kIntMap: return textMakerFor(ints_);
    case kDoubleMap: return textMakerFor(doubles_);
    case kBoolMap: return textMakerFor(bools_);
    default: return textMakerFor(strings_);
    }
}

// `save` asks this only for maps that are not dirty. The file on disk is compared with the one
// found by `load` or, once `save` has handed over a text, with the one the writer reports as
// written.
bool StorageManager::fileNeedsRewrite(size_t index, SaveWriter& writer)
{
    const std::string path = pathOf(kFiles[index]);
    // A map whose last write failed is written again.
    if (!writer.failureOf(path).empty()) return true;
    std::optional<eng::posix_file::FileIdentity> expected = loadedFiles_[index];
    if (writtenSinceLoad_[index]) {
        expected = writer.writtenIdentity(path);
        // Still on its way to the disk: nothing to compare yet.
        if (!expected) return false;
    }
    if (eng::posix_file::identityOf(path) == expected) return false;
    eng::logOnce("rewrite:" + path, "save file " + path + " is missing or is not the one last saved; writing it again");
    return true;
}

void StorageManager::save()
{
    // `rebuildMaps` holds saves while its defaults are only partly written, and calls `save`
    // itself once the count is down again.
    if (saveHolds_ > 0) return;
    auto& writer = SaveWriter::shared();
    std::map<std::string, SaveWriter::TextMaker> files;
    for (size_t i = 0; i < kFiles.size(); ++i) {
        const unsigned map = bitOf(i);
        // A closed file stays as it is (getSaveFailure says why).
        if (report_.closed & map) continue;
        if (!(dirty_ & map) && !fileNeedsRewrite(i, writer)) continue;
        files.emplace(pathOf(kFiles[i]), textMakerOf(map));
        // The bit goes before the write has succeeded; if that fails, `failureOf` makes the next
        // save take the map again. A setter called after this marks the map anew, since the copy
        // is already taken.
        dirty_ &= ~map;
        writtenSinceLoad_[i] = true;
    }
    // The maps of one save are written together: a crash never leaves some of them new.
    if (!files.empty()) writer.writeTogether(std::move(files));
}

void StorageManager::saveAndWait()
{
    save();
    flush();
}

std::string StorageManager::getSaveFailure() const
{
    // Only one cause is reported: a closed file first, then the first failing file in the order of
    // `kFiles`.
    if (!closedFailure_.empty()) return directory_ + ": " + closedFailure_;
    auto& writer = SaveWriter::shared();
    for (const char* file : kFiles) {
        const std::string failure = writer.failureOf(pathOf(file));
        if (!failure.empty()) return directory_ + ": " + failure;
    }
    return {};
}

void StorageManager::clearMaps()
{
    ints_.clear();
    doubles_.clear();
    bools_.clear();
    strings_.clear();
}

void StorageManager::rebuildMaps(unsigned maps, const std::function<void()>& writeDefaults)
{
    // The setters used by `writeDefaults` may touch any map, so all four are copied and emptied,
    // and those outside `maps` are put back afterwards.
    const auto keptInts = ints_;
    const auto keptDoubles = doubles_;
    const auto keptBools = bools_;
    const auto keptStrings = strings_;
    const unsigned wasDirty = dirty_;

    ++saveHolds_;
    clearMaps();
    writeDefaults();
    --saveHolds_;

    if (!(maps & kIntMap)) ints_ = keptInts;
    if (!(maps & kDoubleMap)) doubles_ = keptDoubles;
    if (!(maps & kBoolMap)) bools_ = keptBools;
    if (!(maps & kStringMap)) strings_ = keptStrings;
    // Bits the setters set on kept maps are discarded. With `maps` = 4 (bool) and `wasDirty` = 3,
    // the result is 7: int and double still await their save and bool joins them.
    dirty_ = (wasDirty & ~maps) | maps;
    ++intBoolRevision_;
    recovery_.rebuilt |= maps;
    report_.lost &= ~maps;
    save();
}

void StorageManager::replaceAll(const eng::ValueMap& maps)
{
    flush();
    clearMaps();
    // A part that is absent or not a map counts as empty, so the old values of that kind go as
    // well.
    const auto part = [&maps](const char* name) {
        const auto found = maps.find(name);
        return found != maps.end() && found->second.getType() == eng::Value::Type::MAP ? found->second.asValueMap()
                                                                                       : eng::ValueMap();
    };
    // Unlike `load`, this does not ask `whyRefused`: an entry its reader does not take is left out
    // and the rest is kept.
    fill(ints_, part("int"), savecheck::asStoredInt);
    fill(doubles_, part("double"), savecheck::asStoredDouble);
    fill(bools_, part("bool"), savecheck::asStoredBool);
    fill(strings_, part("string"), savecheck::asStoredString);
    dirty_ = kAllMaps;
    ++intBoolRevision_;
    saveAndWait();
}

StorageManager::Recovery StorageManager::takeRecovery()
{
    const Recovery news = recovery_;
    recovery_ = {};
    return news;
}

eng::ValueMap StorageManager::snapshot() const
{
    eng::ValueMap all;
    all.emplace("int", eng::Value(toValueMap(ints_)));
    all.emplace("double", eng::Value(toValueMap(doubles_)));
    all.emplace("bool", eng::Value(toValueMap(bools_)));
    all.emplace("string", eng::Value(toValueMap(strings_)));
    return all;
}

template <class T> void StorageManager::put(Map<T>& map, std::string_view key, T value)
{
    // The key becomes a std::string only for a new entry; an overwrite needs just the view.
    if (auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

template <class T> T StorageManager::find(const Map<T>& map, std::string_view key, T absent)
{
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

void StorageManager::saveInt(std::string_view key, int32_t value)
{
    put(ints_, key, value);
    markDirty(kIntMap);
}

int32_t StorageManager::loadInt(std::string_view key) const { return find<int32_t>(ints_, key, 0); }

void StorageManager::saveDouble(std::string_view key, double value)
{
    put(doubles_, key, value);
    markDirty(kDoubleMap);
}

double StorageManager::loadDouble(std::string_view key) const { return find(doubles_, key, 0.0); }

void StorageManager::saveBool(std::string_view key, bool value)
{
    put(bools_, key, value);
    markDirty(kBoolMap);
}

bool StorageManager::loadBool(std::string_view key) const { return find(bools_, key, false); }

void StorageManager::saveString(std::string_view key, const std::string& value)
{
    put(strings_, key, value);
    markDirty(kStringMap);
}

std::string StorageManager::loadString(std::string_view key) const
{
    const auto found = strings_.find(key);
    return found == strings_.end() ? std::string() : found->second;
}

void StorageManager::saveLongLong(std::string_view key, long long value) { saveString(key, std::to_string(value)); }

long long StorageManager::loadLongLong(std::string_view key) const
{
    // Decimal with an optional sign; the conversion stops at the first non-digit.
    const auto found = strings_.find(key);
    // "12x" gives 12 and "x" gives 0; a number beyond 64 bits stops at the end of the range.
    return found == strings_.end() ? 0 : std::strtoll(found->second.c_str(), nullptr, 10);
}
