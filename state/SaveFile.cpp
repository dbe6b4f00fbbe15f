/*
 * Stores each property list under its own name with sibling names derived from it: .bak, .next,
 * .corrupt and one save.journal per folder. A joint save writes the .next texts, then the journal,
 * then moves the texts into place, so the journal is the point from which the save is carried
 * through. finishInterruptedSave has to run before load, because load looks only at the file and
 * its .bak and would miss a newer text still waiting under .next.
 */
#include "state/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"

#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

namespace savefile {

namespace {

namespace posix = eng::posix_file;

std::optional<eng::ValueMap> parse(const std::string& path)
{
    // A failed read and a failed parse both end as nullopt, so load treats them alike.
    const auto text = posix::readWhole(path, kMaxFileBytes);
    return text ? eng::plist::parseDocument(*text) : std::nullopt;
}

// Moves an unreadable entry aside; what happened, for the one log line.
std::string moveAside(const std::string& path)
{
    // A fresh name is needed because rename replaces a file already standing at its target, here
    // an earlier damaged copy.
    const std::string aside = corruptPathFor(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return "could not be moved aside: " + error.message();
    return "kept as " + aside;
}

} // namespace

std::string previousPathFor(const std::string& path) { return path + ".bak"; }

std::string nextPathFor(const std::string& path) { return path + ".next"; }

std::string journalPathFor(const std::string& path)
{
    // The journal belongs to the folder: "saves/a.plist" gives "saves/save.journal". Paths saved
    // together must therefore share one folder.
    return (std::filesystem::path(path).parent_path() / "save.journal").string();
}

namespace {

std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void removeIfThere(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Every file of `files` failed the same way.
std::map<std::string, std::string> allFailed(const std::map<std::string, std::string>& files,
                                             const std::string& failure)
{
    std::map<std::string, std::string> failures;
    for (const auto& entry : files)
        failures[entry.first] = failure;
    return failures;
}

} // namespace

std::map<std::string, std::string> replaceTogether(const std::map<std::string, std::string>& files)
{
    if (files.size() == 1) {
        const auto& [path, text] = *files.begin();
        return {{path, posix::replaceKeepingPrevious(path, text, previousPathFor(path)).failure}};
    }
    if (files.empty()) return {};
    const std::string journal = journalPathFor(files.begin()->first);
    // A journal left over names no texts of this save.
    std::error_code error;
    // This has to come before the first .next text is written. If an old journal named these
    // files, a crash in the loop below would make the next start install the few new texts beside
    // old files.
    std::filesystem::remove(journal, error);
    if (error) return allFailed(files, "journal: " + error.message());

    std::string names;
    for (const auto& [path, text] : files) {
        const auto ahead = posix::replaceSayingWhy(nextPathFor(path), text);
        if (!ahead.ok()) {
            // All .next names are removed, including those not written yet. With a, b and c where
            // b fails, a.next goes, the three files keep their contents and all three report b's
            // failure.
            for (const auto& written : files)
                removeIfThere(nextPathFor(written.first));
            return allFailed(files, ahead.failure);
        }
        // Bare names still match when the folder has a different absolute path at the next start.
        names += nameOf(path) + "\n";
    }
    if (const auto listed = posix::replaceSayingWhy(journal, names); !listed.ok()) {
        for (const auto& written : files)
            removeIfThere(nextPathFor(written.first));
        return allFailed(files, "journal: " + listed.failure);
    }
    // From here on the save counts as made: a crash is finished by the next start.
    std::map<std::string, std::string> failures;
    // One failed move does not stop the others. Each path gets an entry, empty on success, which
    // SaveWriter needs to clear an older failure.
    for (const auto& [path, text] : files)
        failures[path] = posix::moveKeepingPrevious(nextPathFor(path), path, previousPathFor(path)).failure;
    removeIfThere(journal);
    return failures;
}

void finishInterruptedSave(const std::vector<std::string>& paths)
{
    if (paths.empty()) return;
    const std::string journal = journalPathFor(paths.front());
    std::set<std::string> named;
    // Without a journal the set stays empty, so each .next text found below is dropped.
    if (const auto listed = posix::readWhole(journal, kMaxFileBytes)) {
        std::istringstream lines(*listed);
        for (std::string line; std::getline(lines, line);)
            named.insert(line);
    }
    for (const std::string& path : paths) {
        const std::string ahead = nextPathFor(path);
        posix::removeAbandonedTemporaries(ahead);
        // A named file without its .next text was already moved before the crash, so only the
        // remaining ones are moved now.
        if (!posix::entryExists(ahead)) continue;
        if (named.count(nameOf(path))) {
            const auto moved = posix::moveKeepingPrevious(ahead, path, previousPathFor(path));
            eng::log("save file " + path +
                     (moved.ok() ? " completed from the save the last run was making"
                                 : " could not be completed (" + moved.failure + ")"));
        }
        removeIfThere(ahead);
    }
    // The journal goes last, so a crash during the loop above leaves the next start able to carry
    // on.
    posix::removeAbandonedTemporaries(journal);
    removeIfThere(journal);
}

std::string corruptPathFor(const std::string& path)
{
    std::string candidate = path + ".corrupt";
    // With .corrupt and .corrupt-2 taken, the result ends in .corrupt-3.
    for (int n = 2; posix::entryExists(candidate); ++n)
        candidate = path + ".corrupt-" + std::to_string(n);
    return candidate;
}

Loaded load(const std::string& path)
{
    const bool present = posix::entryExists(path);
    std::string damage;
    if (present) {
        if (auto map = parse(path)) return {std::move(*map), Outcome::Read};
        // The rename happens while this message is built, and likewise for the .bak below.
        damage = "save file " + path + " is unreadable (" + moveAside(path) + ")";
    }
    // Restoring writes nothing here; the file's own name stays vacant until the caller saves the
    // returned map, as StorageManager::load does.
    const std::string previous = previousPathFor(path);
    if (posix::entryExists(previous)) {
        if (auto map = parse(previous)) {
            eng::log((present ? damage + "; " : "save file " + path + " is missing; ") + "restored from " + previous);
            return {std::move(*map), Outcome::Restored};
        }
        const std::string previousDamage = "its previous generation is unreadable too (" + moveAside(previous) + ")";
        eng::log(present ? damage + "; " + previousDamage : "save file " + path + " is missing; " + previousDamage);
        return {{}, Outcome::Lost};
    }
    if (present) {
        eng::log(damage + "; no previous generation to restore");
        return {{}, Outcome::Lost};
    }
    return {{}, Outcome::Absent};
}

} // namespace savefile
