/*
 * Keeps the save in memory as four typed maps, one file each. Setters change a map and mark its
 * bit in dirty_; save serializes the marked maps and hands the texts to SaveWriter, which also
 * remembers failed writes. load goes the other way: it waits for the writer, completes an
 * interrupted save, then fills the maps and records what was restored or lost. Entries of an
 * unexpected type are carried along as strays and written back with their map.
 */
#include "state/StorageManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "state/SaveFile.h"
#include "state/SaveWriter.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

// The position ties everything together: entry i belongs to strays_[i] and to the mask bit 1 << i,
// so index 2, the boolean file, has bit 4. Reordering this list would load files into the wrong
// maps.
constexpr std::array<const char*, 4> kFiles = {StorageManager::kIntFile, StorageManager::kDoubleFile,
                                               StorageManager::kBoolFile, StorageManager::kStringFile};

unsigned bitOf(size_t index) { return 1u << index; }

// Moves the entries of `stored` into `map` where `accept` takes them; the others are
// strays, kept as they were read.
template <class T, class Accept> void fill(T& map, eng::ValueMap& strays, const eng::ValueMap& stored, Accept accept)
{
    map.clear();
    strays.clear();
    map.reserve(stored.size());
    for (const auto& [key, value] : stored) {
        if (auto accepted = accept(value)) {
            map.emplace(key, std::move(*accepted));
        } else {
            // fileContents adds the strays again, so a value this map cannot hold survives loading
            // and saving.
            strays.emplace(key, value);
        }
    }
}

std::optional<int32_t> asStoredInt(const eng::Value& value)
{
    if (value.getType() != eng::Value::Type::INTEGER) return std::nullopt;
    const int64_t wide = value.asInt64();
    // 3000000000 is above INT32_MAX (2147483647), so it becomes a stray instead of being cut to 32
    // bits.
    if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(wide);
}

std::optional<double> asStoredDouble(const eng::Value& value)
{
    if (!value.isNumber()) return std::nullopt;
    return value.asDouble();
}

std::optional<bool> asStoredBool(const eng::Value& value)
{
    if (value.getType() != eng::Value::Type::BOOLEAN) return std::nullopt;
    return value.asBool();
}

std::optional<std::string> asStoredString(const eng::Value& value)
{
    if (value.getType() != eng::Value::Type::STRING) return std::nullopt;
    return value.asString();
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
    // An empty directory stays empty, since a slash alone would mean the file system root; "saves"
    // becomes "saves/".
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

} // namespace

StorageManager* StorageManager::getInstance()
{
    // The maps are loaded before the pointer is first returned. The instance is never deleted, so
    // it can still be used while static objects are destroyed.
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
    // load replaces all four maps and clears dirty_, so changes not yet saved are dropped. Texts
    // already handed to the writer still go to the old directory.
    directory_ = withTrailingSlash(std::move(directory));
    load();
}

void StorageManager::flush() { SaveWriter::shared().flush(); }

void StorageManager::markDirty(unsigned map)
{
    dirty_ |= map;
    // Rises on every set of an integer or boolean, even to the value it already had; double and
    // string changes leave it alone.
    if (map & (kIntMap | kBoolMap)) ++intBoolRevision_;
}

void StorageManager::load()
{
    // What an earlier save handed over must be on disk before it is read back.
    flush();
    report_ = {};
    dirty_ = 0;
    std::vector<std::string> paths;
    for (const char* file : kFiles)
        paths.push_back(pathOf(file));
    // All four paths are settled before the first is read; otherwise an old map could be loaded
    // beside new ones from the same save.
    savefile::finishInterruptedSave(paths);
    std::array<savefile::Loaded, 4> loaded;
    for (size_t i = 0; i < kFiles.size(); ++i) {
        // A run killed in the middle of a save leaves its temporary files behind.
        eng::posix_file::removeAbandonedTemporaries(pathOf(kFiles[i]));
        eng::posix_file::removeAbandonedTemporaries(savefile::previousPathFor(pathOf(kFiles[i])));
        loaded[i] = savefile::load(pathOf(kFiles[i]));
        // A damaged file counts too: it still shows that a save existed here.
        if (loaded[i].outcome != savefile::Outcome::Absent) report_.heldSave = true;
    }
    fill(ints_, strays_[0], loaded[0].map, asStoredInt);
    fill(doubles_, strays_[1], loaded[1].map, asStoredDouble);
    fill(bools_, strays_[2], loaded[2].map, asStoredBool);
    fill(strings_, strays_[3], loaded[3].map, asStoredString);
    // This needs a second loop because heldSave must be final. When all four files are absent
    // nothing is lost, but when the integer file was read and the boolean file is absent, the
    // boolean bit is set in lost.
    for (size_t i = 0; i < kFiles.size(); ++i) {
        const auto outcome = loaded[i].outcome;
        if (outcome == savefile::Outcome::Restored) report_.restored |= bitOf(i);
        if (outcome == savefile::Outcome::Lost || (outcome == savefile::Outcome::Absent && report_.heldSave))
            report_.lost |= bitOf(i);
    }
    ++intBoolRevision_;
    // report_ starts afresh with each load, while recovery_ gathers bits until takeRecovery
    // collects them.
    recovery_.restored |= report_.restored;
    // A restored map goes back under its own name at once.
    if (report_.restored) {
        // dirty_ was reset above, so save would skip the restored maps without this.
        markDirty(report_.restored);
        save();
    }
}

eng::ValueMap StorageManager::fileContents(unsigned map) const
{
    eng::ValueMap contents;
    switch (map) {
    case kIntMap: contents = toValueMap(ints_); break;
    case kDoubleMap: contents = toValueMap(doubles_); break;
    case kBoolMap: contents = toValueMap(bools_); break;
    default: contents = toValueMap(strings_); break;
    }
    // emplace does not overwrite, so a typed value wins over a stray with the same key.
    for (size_t i = 0; i < kFiles.size(); ++i)
        if (bitOf(i) == map)
            for (const auto& [key, value] : strays_[i])
                contents.emplace(key, value);
    return contents;
}

void StorageManager::save()
{
    // The dirty bits stay set, so the first save after the hold writes these changes.
    if (saveHolds_ > 0) return;
    auto& writer = SaveWriter::shared();
    std::map<std::string, std::string> files;
    for (size_t i = 0; i < kFiles.size(); ++i) {
        const unsigned map = bitOf(i);
        const std::string path = pathOf(kFiles[i]);
        // A map whose last write failed is written again.
        if (!writer.failureOf(path).empty()) dirty_ |= map;
        if (!(dirty_ & map)) continue;
        files.emplace(path, eng::plist::serialize(fileContents(map)));
        // The text is already a finished copy, so later changes can mark the map again while this
        // one is being written. If the write fails, failureOf brings the bit back at the next
        // save.
        dirty_ &= ~map;
    }
    // The maps of one save are written together: a crash never leaves some of them new.
    if (!files.empty()) writer.writeTogether(std::move(files));
}

void StorageManager::saveAndWait()
{
    // The wait also ends when a write fails; getSaveFailure tells which it was.
    save();
    flush();
}

std::string StorageManager::getSaveFailure() const
{
    // Only finished writes are seen here, so a text still waiting shows up after a flush. The
    // first failure in file order is returned.
    auto& writer = SaveWriter::shared();
    for (const char* file : kFiles) {
        const std::string failure = writer.failureOf(pathOf(file));
        if (!failure.empty()) return directory_ + ": " + failure;
    }
    return {};
}

// Affects memory only and leaves dirty_ and intBoolRevision_ alone; rebuildMaps updates both
// itself afterwards.
void StorageManager::clearMaps()
{
    ints_.clear();
    doubles_.clear();
    bools_.clear();
    strings_.clear();
    for (auto& strays : strays_)
        strays.clear();
}

void StorageManager::rebuildMaps(unsigned maps, const std::function<void()>& writeDefaults)
{
    // writeDefaults may set keys in any map, so all four are copied first and those outside `maps`
    // are put back afterwards.
    const auto keptInts = ints_;
    const auto keptDoubles = doubles_;
    const auto keptBools = bools_;
    const auto keptStrings = strings_;
    eng::ValueMap keptStrays[4];
    for (size_t i = 0; i < 4; ++i)
        keptStrays[i] = strays_[i];
    const unsigned wasDirty = dirty_;

    // A save called from within writeDefaults returns at once, so half-filled maps do not reach
    // the disk. Being a counter, the hold can be nested.
    ++saveHolds_;
    clearMaps();
    writeDefaults();
    --saveHolds_;

    if (!(maps & kIntMap)) ints_ = keptInts;
    if (!(maps & kDoubleMap)) doubles_ = keptDoubles;
    if (!(maps & kBoolMap)) bools_ = keptBools;
    if (!(maps & kStringMap)) strings_ = keptStrings;
    for (size_t i = 0; i < 4; ++i)
        if (!(maps & bitOf(i))) strays_[i] = keptStrays[i];
    // Bits set by writeDefaults are discarded. If the double map was dirty before and `maps` is
    // the boolean map, exactly those two bits end up set.
    dirty_ = (wasDirty & ~maps) | maps;
    ++intBoolRevision_;
    recovery_.rebuilt |= maps;
    report_.lost &= ~maps;
    save();
}

StorageManager::Recovery StorageManager::takeRecovery()
{
    // Reading clears the news, so each recovery is reported once.
    const Recovery news = recovery_;
    recovery_ = {};
    return news;
}

eng::ValueMap StorageManager::snapshot() const
{
    // Strays are left out; only the typed entries appear.
    eng::ValueMap all;
    all.emplace("int", eng::Value(toValueMap(ints_)));
    all.emplace("double", eng::Value(toValueMap(doubles_)));
    all.emplace("bool", eng::Value(toValueMap(bools_)));
    all.emplace("string", eng::Value(toValueMap(strings_)));
    return all;
}

template <class T> void StorageManager::put(Map<T>& map, std::string_view key, T value)
{
    // Looking up by view first means a key string is built only for a new key.
    if (auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

// A missing key and a stored value equal to `absent` look the same to the caller.
template <class T> T StorageManager::find(const Map<T>& map, std::string_view key, T absent)
{
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

namespace {
// A key the game sets is no longer a stray of its map.
void forgetStray(eng::ValueMap& strays, std::string_view key)
{
    // Leaving early avoids building a string on every set when there are no strays.
    if (strays.empty()) return;
    if (auto found = strays.find(std::string(key)); found != strays.end()) strays.erase(found);
}
} // namespace

// Like the other setters, this changes memory only; the value reaches the disk through a later
// save.
void StorageManager::saveInt(std::string_view key, int32_t value)
{
    put(ints_, key, value);
    forgetStray(strays_[0], key);
    markDirty(kIntMap);
}

int32_t StorageManager::loadInt(std::string_view key) const { return find<int32_t>(ints_, key, 0); }

void StorageManager::saveDouble(std::string_view key, double value)
{
    put(doubles_, key, value);
    forgetStray(strays_[1], key);
    markDirty(kDoubleMap);
}

double StorageManager::loadDouble(std::string_view key) const { return find(doubles_, key, 0.0); }

void StorageManager::saveBool(std::string_view key, bool value)
{
    put(bools_, key, value);
    forgetStray(strays_[2], key);
    markDirty(kBoolMap);
}

bool StorageManager::loadBool(std::string_view key) const { return find(bools_, key, false); }

void StorageManager::saveString(std::string_view key, const std::string& value)
{
    put(strings_, key, value);
    forgetStray(strays_[3], key);
    markDirty(kStringMap);
}

std::string StorageManager::loadString(std::string_view key) const
{
    const auto found = strings_.find(key);
    return found == strings_.end() ? std::string() : found->second;
}

// A millisecond time such as 1700000000000 does not fit the 32-bit integer map, so it is kept as
// text and shares its keys with saveString.
void StorageManager::saveLongLong(std::string_view key, long long value) { saveString(key, std::to_string(value)); }

long long StorageManager::loadLongLong(std::string_view key) const
{
    // Decimal with an optional sign; the conversion stops at the first non-digit.
    const auto found = strings_.find(key);
    // Text without a leading number gives 0, like a missing key; a number out of range gives
    // LLONG_MIN or LLONG_MAX.
    return found == strings_.end() ? 0 : std::strtoll(found->second.c_str(), nullptr, 10);
}
