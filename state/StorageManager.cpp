#include "state/StorageManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "state/SaveFile.h"
#include "state/SaveWriter.h"

#include <cstdlib>

namespace {

template <class T, class Convert> void fill(T& map, const eng::ValueMap& stored, Convert convert)
{
    map.clear();
    map.reserve(stored.size());
    for (const auto& [key, value] : stored)
        map.emplace(key, convert(value));
}

template <class T> eng::ValueMap toValueMap(const T& map)
{
    eng::ValueMap result;
    result.reserve(map.size());
    for (const auto& [key, value] : map)
        result.emplace(key, eng::Value(value));
    return result;
}

// Hands the map's text to the writer when it changed, or when its last write failed.
template <class T> void saveIfDirty(bool& dirty, const T& map, const std::string& path)
{
    auto& writer = SaveWriter::shared();
    if (writer.takeFailure(path)) dirty = true;
    if (!dirty) return;
    writer.write(path, eng::plist::serialize(toValueMap(map)));
    dirty = false;
}

} // namespace

StorageManager* StorageManager::getInstance()
{
    static StorageManager* instance = [] {
        auto* store = new StorageManager(eng::FileUtils::getInstance().getWritablePath());
        store->load();
        return store;
    }();
    return instance;
}

namespace {
std::string withTrailingSlash(std::string directory)
{
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}
} // namespace

StorageManager::StorageManager(std::string directory) : directory_(withTrailingSlash(std::move(directory))) {}

StorageManager::~StorageManager() = default;

void StorageManager::setDirectory(std::string directory)
{
    directory_ = withTrailingSlash(std::move(directory));
    load();
}

void StorageManager::flush() { SaveWriter::shared().flush(); }

void StorageManager::load()
{
    // What an earlier save handed over must be on disk before it is read back.
    flush();
    // A run killed in the middle of a save leaves its temporary file behind.
    for (const char* file : {kIntFile, kDoubleFile, kBoolFile, kStringFile})
        eng::posix_file::removeAbandonedTemporaries(pathOf(file));
    intDirty_ = doubleDirty_ = boolDirty_ = stringDirty_ = false;
    fill(ints_, savefile::read(pathOf(kIntFile)), [](const eng::Value& v) { return v.asInt(); });
    fill(doubles_, savefile::read(pathOf(kDoubleFile)), [](const eng::Value& v) { return v.asDouble(); });
    fill(bools_, savefile::read(pathOf(kBoolFile)), [](const eng::Value& v) { return v.asBool(); });
    fill(strings_, savefile::read(pathOf(kStringFile)), [](const eng::Value& v) { return v.asString(); });
    ++intBoolRevision_;
}

void StorageManager::save()
{
    saveIfDirty(intDirty_, ints_, pathOf(kIntFile));
    saveIfDirty(doubleDirty_, doubles_, pathOf(kDoubleFile));
    saveIfDirty(boolDirty_, bools_, pathOf(kBoolFile));
    saveIfDirty(stringDirty_, strings_, pathOf(kStringFile));
}

void StorageManager::saveAndWait()
{
    save();
    flush();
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
    intDirty_ = true;
    ++intBoolRevision_;
}

int32_t StorageManager::loadInt(std::string_view key) const { return find<int32_t>(ints_, key, 0); }

void StorageManager::saveDouble(std::string_view key, double value)
{
    put(doubles_, key, value);
    doubleDirty_ = true;
}

double StorageManager::loadDouble(std::string_view key) const { return find(doubles_, key, 0.0); }

void StorageManager::saveBool(std::string_view key, bool value)
{
    put(bools_, key, value);
    boolDirty_ = true;
    ++intBoolRevision_;
}

bool StorageManager::loadBool(std::string_view key) const { return find(bools_, key, false); }

void StorageManager::saveString(std::string_view key, const std::string& value)
{
    put(strings_, key, value);
    stringDirty_ = true;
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
    return found == strings_.end() ? 0 : std::strtoll(found->second.c_str(), nullptr, 10);
}
