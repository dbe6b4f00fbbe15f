#pragma once
// Taps on what the screen shows, found by name in a fresh dump of an interactive
// run: the run dumps its scene, the node's rectangle is read and a finger taps its
// middle, as a player aims at what they see.

#include "InteractiveRun.h"
#include "Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// The dump of the running game, written into `folder`.
inline std::optional<Json> dumpNow(InteractiveRun& run, const std::filesystem::path& folder)
{
    const std::string file = (folder / "tap-dump.json").string();
    if (run.send("dump " + file) != "ok dump " + file) return std::nullopt;
    return readJsonFile(file);
}

// The middle of the node named `name` as it is shown now, if it is.
inline std::optional<std::pair<double, double>> middleOfNamed(InteractiveRun& run, const std::filesystem::path& folder,
                                                              const std::string& name)
{
    const auto dump = dumpNow(run, folder);
    if (!dump) return std::nullopt;
    const Json* node = findNodeByName((*dump)["scene"], name);
    if (!node || !(*node)["shown"].boolean) return std::nullopt;
    const Json& rect = (*node)["rect"];
    return std::make_pair(rect[0].number + rect[2].number / 2.0, rect[1].number + rect[3].number / 2.0);
}

// Taps the middle of the shown node `name`; false when it is not on the screen.
inline bool tapNamed(InteractiveRun& run, const std::filesystem::path& folder, const std::string& name)
{
    const auto at = middleOfNamed(run, folder, name);
    if (!at) return false;
    const std::string command = "tap " + std::to_string(at->first) + " " + std::to_string(at->second);
    return run.send(command) == "ok " + command;
}

} // namespace e2e
