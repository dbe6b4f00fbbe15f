#include "state/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"

#include <filesystem>
#include <optional>

namespace savefile {

namespace {

namespace posix = eng::posix_file;

std::optional<eng::ValueMap> parse(const std::string& path)
{
    const auto text = posix::readWhole(path, kMaxFileBytes);
    return text ? eng::plist::parseDocument(*text) : std::nullopt;
}

// Moves an unreadable entry aside; what happened, for the one log line.
std::string moveAside(const std::string& path)
{
    const std::string aside = corruptPathFor(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return "could not be moved aside: " + error.message();
    return "kept as " + aside;
}

} // namespace

std::string previousPathFor(const std::string& path) { return path + ".bak"; }

std::string corruptPathFor(const std::string& path)
{
    std::string candidate = path + ".corrupt";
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
        damage = "save file " + path + " is unreadable (" + moveAside(path) + ")";
    }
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
