/*
 * Reads a save with a fallback to its ".bak" generation, and replaces several files so that a
 * crash midway can be told apart and settled at the next start. replaceTogether leaves its
 * progress on disk as ".next" texts and a journal; finishInterruptedSave reads those traces and
 * clears them. It has to run before load, which looks only at a path and its ".bak" and knows
 * nothing of ".next" texts. The helpers that derive names tie the three together, so a changed
 * suffix changes what an earlier run's files mean.
 */
#include "state/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

namespace savefile {

namespace {

namespace posix = eng::posix_file;

// One file's reading: its dictionary, or why there is none.
struct Reading {
    std::optional<eng::ValueMap> map;
    std::string damage; // for the log line
    // Set only when permissions stopped the read; load then leaves the entry in place instead of
    // renaming it.
    bool closed = false;
};

Reading parse(const std::string& path, const Check& check)
{
    const auto read = posix::readWholeSayingWhy(path, kMaxFileBytes);
    if (!read.contents) {
        // A refused open says nothing about the contents, so it must not count as damage.
        if (read.error == EACCES || read.error == EPERM) return {std::nullopt, std::strerror(read.error), true};
        return {std::nullopt, read.error ? std::strerror(read.error) : "no readable file", false};
    }
    auto map = eng::plist::parseDocument(*read.contents);
    if (!map) return {std::nullopt, "not a property list of one dictionary", false};
    if (check) {
        // An empty std::function would throw when called, hence the test before it. The check sees
        // only a dictionary that has parsed.
        if (std::string refused = check(*map); !refused.empty()) return {std::nullopt, std::move(refused), false};
    }
    return {std::move(map), {}, false};
}

// Moves an unreadable entry aside; what happened, for the one log line.
std::string moveAside(const std::string& path, const std::string& aside)
{
    std::error_code error;
    // The error_code overload keeps a failed rename from throwing. The returned text is only for
    // the log, so load looks for itself whether the entry is gone.
    std::filesystem::rename(path, aside, error);
    if (error) return "could not be moved aside: " + error.message();
    return "kept as " + aside;
}

} // namespace

std::string previousPathFor(const std::string& path) { return path + ".bak"; }

std::string nextPathFor(const std::string& path) { return path + ".next"; }

std::string journalPathFor(const std::string& path)
{
    // Every path in one folder gives the same journal, so callers may derive it from their first
    // path. Files written together must therefore share a folder.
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
    // This has to come before the first ".next" is written: with an old journal still there, a
    // crash during the writing would make a partial set look complete. A journal that is simply
    // absent sets no error.
    std::filesystem::remove(journal, error);
    if (error) return allFailed(files, "journal: " + error.message());

    std::string names;
    for (const auto& [path, text] : files) {
        const auto ahead = posix::replaceSayingWhy(nextPathFor(path), text);
        if (!ahead.ok()) {
            // Goes over all the files, including those not reached yet, since removing a missing
            // one does no harm.
            for (const auto& written : files)
                removeIfThere(nextPathFor(written.first));
            return allFailed(files, ahead.failure);
        }
        names += nameOf(path) + "\n";
    }
    // Written only after every ".next" is in place, so the journal's presence proves that the
    // whole set exists.
    if (const auto listed = posix::replaceSayingWhy(journal, names); !listed.ok()) {
        for (const auto& written : files)
            removeIfThere(nextPathFor(written.first));
        return allFailed(files, "journal: " + listed.failure);
    }
    // From here on the save counts as made: a crash is finished by the next start.
    std::map<std::string, std::string> failures;
    for (const auto& [path, text] : files)
        failures[path] = posix::moveKeepingPrevious(nextPathFor(path), path, previousPathFor(path)).failure;
    // Removed after the last move. If it went earlier, a crash between two moves would make the
    // next start drop the texts still waiting.
    removeIfThere(journal);
    return failures;
}

void finishInterruptedSave(const std::vector<std::string>& paths)
{
    if (paths.empty()) return;
    const std::string journal = journalPathFor(paths.front());
    // Stays empty without a journal, and then every ".next" found below is dropped rather than
    // moved.
    std::set<std::string> named;
    if (const auto listed = posix::readWhole(journal, kMaxFileBytes)) {
        std::istringstream lines(*listed);
        for (std::string line; std::getline(lines, line);)
            named.insert(line);
    }
    for (const std::string& path : paths) {
        const std::string ahead = nextPathFor(path);
        posix::removeAbandonedTemporaries(ahead);
        // A listed file without its ".next" was already moved. If a crash came after the first of
        // two moves, only the second file is moved here.
        if (!posix::entryExists(ahead)) continue;
        if (named.count(nameOf(path))) {
            const auto moved = posix::moveKeepingPrevious(ahead, path, previousPathFor(path));
            eng::log("save file " + path +
                     (moved.ok() ? " completed from the save the last run was making"
                                 : " could not be completed (" + moved.failure + ")"));
        }
        removeIfThere(ahead);
    }
    posix::removeAbandonedTemporaries(journal);
    // The journal goes last, so a crash within the loop above lets the next start go through it
    // again.
    removeIfThere(journal);
}

std::string corruptPathFor(const std::string& path)
{
    std::string candidate = path + ".corrupt";
    // Counting starts at 2: with ".corrupt" and ".corrupt-2" taken, the result is ".corrupt-3". A
    // free name matters because a POSIX rename replaces an existing file silently.
    for (int n = 2; posix::entryExists(candidate); ++n)
        candidate = path + ".corrupt-" + std::to_string(n);
    return candidate;
}

Loaded load(const std::string& path, const Check& check)
{
    Loaded loaded;
    // Noted before anything is renamed, because the path may be empty afterwards and the outcome
    // still depends on what stood there.
    const bool present = posix::entryExists(path);
    std::string story; // the one log line
    if (present) {
        Reading file = parse(path, check);
        if (file.map) return {std::move(*file.map), Outcome::Read, false, {}};
        if (file.closed) {
            loaded.closed = true;
            story =
                "save file " + path + " cannot be read (" + file.damage + "); it is not damaged and is left as it is";
        } else {
            const std::string aside = corruptPathFor(path);
            story = "save file " + path + " is unreadable (" + file.damage + "; " + moveAside(path, aside) + ")";
            // Listed only when the path is really free now; after a failed rename the damaged file
            // is still in its old place.
            if (!posix::entryExists(path)) loaded.keptAside.push_back(aside);
        }
    } else {
        story = "save file " + path + " is missing";
    }
    const std::string previous = previousPathFor(path);
    if (!posix::entryExists(previous)) {
        // Neither file exists, as on a first start: the outcome stays Absent and nothing is
        // logged.
        if (!present) return loaded;
        eng::log(story + "; no previous generation to restore");
        loaded.outcome = Outcome::Lost;
        return loaded;
    }
    Reading generation = parse(previous, check);
    if (generation.map) {
        eng::log(story + "; restored from " + previous);
        // The ".bak" itself stays where it is. `closed` may still be set from the file above, so
        // restored data can come with a path that must not be replaced.
        loaded.map = std::move(*generation.map);
        loaded.outcome = Outcome::Restored;
        return loaded;
    }
    if (generation.closed) {
        eng::log(story + "; its previous generation cannot be read either (" + generation.damage + ")");
    } else {
        const std::string aside = corruptPathFor(previous);
        // The rename happens while this line is being put together, so the test after it sees the
        // result.
        eng::log(story + "; its previous generation is unreadable too (" + generation.damage + "; " +
                 moveAside(previous, aside) + ")");
        if (!posix::entryExists(previous)) loaded.keptAside.push_back(aside);
    }
    // Also reached when the file was merely missing but a generation stood there and could not be
    // read.
    loaded.outcome = Outcome::Lost;
    return loaded;
}

} // namespace savefile
