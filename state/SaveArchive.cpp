/*
 * Turns the store's four maps into one property list and turns such a file back into maps, or into
 * the reason it was refused. Export wraps the maps with a format name, a format version, the game
 * version and the time. On the way in, readFile limits the size and hands the contents to check,
 * which goes from the outer shape to the single values and stops at the first failure. Nothing is
 * written to the store here; the caller receives the maps only when all checks have passed.
 */
#include "state/SaveArchive.h"

#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "state/SaveCheck.h"
#include "state/SaveKeys.h"
#include "state/SaveRanges.h"

#include <array>
#include <charconv>
#include <ctime>
#include <filesystem>

namespace savearchive {

namespace {

constexpr const char* kFormatKey = "format";
constexpr const char* kFormatVersionKey = "format_version";
constexpr const char* kGameVersionKey = "game_version";
constexpr const char* kExportedKey = "exported_ms";
// The order is shared with SaveCheck, which judges a map by its index: 0 integer, 1 double, 2
// boolean, 3 text. Reordering the names would test the booleans as integers.
constexpr const char* kMapNames[] = {"int", "double", "bool", "string"};

// Leaves game empty, so a refused result carries no maps.
ReadResult refused(Problem problem, std::string key = {})
{
    ReadResult result;
    result.problem = problem;
    result.key = std::move(key);
    return result;
}

// A missing entry and one of another type both come back as an empty string, so callers need no
// type test of their own.
std::string text(const eng::ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    return found != map.end() && found->second.getType() == eng::Value::Type::STRING ? found->second.asString()
                                                                                     : std::string();
}

std::string stamped(const char* prefix, long long nowMs)
{
    // Milliseconds are cut to whole seconds, so two names made within the same second are equal.
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char name[64];
    std::strftime(name, sizeof name, "%Y%m%d-%H%M%S", &parts);
    return std::string(prefix) + name + ".plist";
}

} // namespace

const char* gameVersion() { return PEACE_VERSION; }

std::string exportText(const eng::ValueMap& maps, long long nowMs)
{
    eng::ValueMap document;
    document[kFormatKey] = eng::Value(kFormat);
    document[kFormatVersionKey] = eng::Value(kFormatVersion);
    document[kGameVersionKey] = eng::Value(PEACE_VERSION);
    // As text, like the save's own times: the 64-bit milliseconds stay exact.
    document[kExportedKey] = eng::Value(std::to_string(nowMs));
    for (const char* name : kMapNames) {
        const auto found = maps.find(name);
        // A map absent from the input is written as an empty one, because check refuses a file
        // that lacks any of the four.
        document[name] = found != maps.end() ? found->second : eng::Value(eng::ValueMap());
    }
    return eng::plist::serialize(document);
}

std::string writeFile(const std::string& path, const eng::ValueMap& maps, long long nowMs)
{
    return eng::posix_file::replaceSayingWhy(path, exportText(maps, nowMs)).failure;
}

ReadResult check(const std::string& fileText)
{
    // Tested before parsing, so an oversized text is not parsed at all.
    if (fileText.size() > kLargestFile) return refused(Problem::TooLarge);
    const std::optional<eng::ValueMap> document = eng::plist::parseDocument(fileText);
    if (!document) return refused(Problem::Damaged);
    if (text(*document, kFormatKey) != kFormat) return refused(Problem::NotASave);
    const auto version = document->find(kFormatVersionKey);
    // The type has to be INTEGER; unlike the saved values, a real or a text is not converted here.
    // Versions below 1 count as no save, and with the current format 1 a 2 counts as a future one.
    if (version == document->end() || version->second.getType() != eng::Value::Type::INTEGER)
        return refused(Problem::NotASave);
    if (version->second.asInt64() > kFormatVersion) return refused(Problem::FutureVersion);
    if (version->second.asInt64() < 1) return refused(Problem::NotASave);

    Checked game;
    for (const char* name : kMapNames)
        if (const auto found = document->find(name); found != document->end()) game.maps[name] = found->second;
    std::array<eng::ValueMap, 4> files;
    for (size_t i = 0; i < files.size(); ++i) {
        const auto found = game.maps.find(kMapNames[i]);
        if (found == game.maps.end() || found->second.getType() != eng::Value::Type::MAP)
            return refused(Problem::NotASave);
        files[i] = found->second.asValueMap();
    }
    // Kinds are settled before ranges, so the range check receives maps whose values all read as
    // their kind.
    if (std::string why = savecheck::whySetRefused(files); !why.empty()) return refused(Problem::OutOfRange, why);
    if (const std::string offending = saveranges::firstOutOfRange(game.maps); !offending.empty())
        return refused(Problem::OutOfRange, offending);
    // at() cannot throw here, since the loop above has found all four maps, and the kind check has
    // made sure that the entries are booleans.
    const eng::ValueMap& bools = game.maps.at("bool").asValueMap();
    const auto started = bools.find(savekeys::kSaveInitialised);
    if (started == bools.end() || !started->second.asBool()) return refused(Problem::NotStarted);

    const std::string exported = text(*document, kExportedKey);
    // The export time is informative: if the text does not start with a number or the number
    // overflows, exportedMs keeps its 0 and the file is still accepted.
    std::from_chars(exported.data(), exported.data() + exported.size(), game.exportedMs);
    game.gameVersion = text(*document, kGameVersionKey);
    ReadResult result;
    result.game = std::move(game);
    return result;
}

ReadResult readFile(const std::string& path)
{
    // With an error code file_size does not throw. If the size cannot be had, the read below
    // decides, and its failure is reported as unreadable.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestFile) return refused(Problem::TooLarge);
    const std::optional<std::string> contents = eng::posix_file::readWhole(path, kLargestFile);
    if (!contents) return refused(Problem::Unreadable);
    return check(*contents);
}

std::string describe(const ReadResult& result)
{
    switch (result.problem) {
    case Problem::None: return "it is a saved game";
    case Problem::Unreadable: return "the file cannot be read";
    case Problem::TooLarge: return "the file is far larger than a saved game";
    case Problem::Damaged: return "the file is damaged or cut short (not a whole property list)";
    case Problem::NotASave: return "the file is not a saved game of peace";
    case Problem::FutureVersion: return "the file was saved by a newer version of the game";
    case Problem::OutOfRange: return "the file holds a value the game could not have written (" + result.key + ")";
    case Problem::NotStarted: return "the file holds a game that was never started";
    }
    // Reached for a value outside the enum; the switch has no default, so a compiler can warn when
    // a new Problem lacks its line.
    return {};
}

std::string exportFileName(long long nowMs) { return stamped("peace-save-", nowMs); }
std::string backupFileName(long long nowMs) { return stamped("peace-backup-", nowMs); }

} // namespace savearchive
