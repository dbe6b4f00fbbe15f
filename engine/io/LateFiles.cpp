/*
 * Keeps a table from full path to picture size for files not yet in. The list fills it, lookups
 * answer from it, and arrival empties it in one go before telling the listeners. Listeners stay
 * registered afterwards, until removed by id.
 */
#include "engine/io/LateFiles.h"

#include "engine/base/Log.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {
// The sheets stop at 4096 a side; anything larger in the list is not ours.
constexpr int LARGEST_SIDE = 16384;
} // namespace

LateFiles& LateFiles::getInstance()
{
    static LateFiles instance;
    return instance;
}

bool LateFiles::expect(const std::string& listPath, const std::string& resourceRoot)
{
    std::ifstream in(listPath);
    if (!in) {
        log("late files: cannot read " + listPath);
        return false;
    }
    const std::string root = resourceRoot.empty() || resourceRoot.back() == '/' ? resourceRoot : resourceRoot + "/";
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        int width = -1;
        int height = -1;
        // The path ends at the first space, so "my pic.png 64 32" fails on the width and is
        // skipped. Extraction is tested first, which leaves path non-empty for front().
        if (!(fields >> path >> width >> height) || path.front() == '/' || path.find("..") != std::string::npos ||
            width < 0 || height < 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
            if (!line.empty()) logOnce(listPath + "#" + line, "late files: skipped the line \"" + line + "\"");
            continue;
        }
        // With root "res", the line "a.png 64 32" is stored as "res/a.png"; lookups must spell the
        // path exactly so. A repeated path keeps its last size.
        awaited_[root + path] = {width, height};
    }
    return true;
}

bool LateFiles::isAwaited(const std::string& fullPath) const { return awaited_.contains(fullPath); }

std::optional<std::pair<int, int>> LateFiles::awaitedPictureSize(const std::string& fullPath) const
{
    const auto found = awaited_.find(fullPath);
    // A zero side marks a file that is no picture: it is awaited but has no size.
    if (found == awaited_.end() || found->second.first == 0 || found->second.second == 0) return std::nullopt;
    return found->second;
}

void LateFiles::arrived()
{
    // Cleared before the calls, so a listener that asks again finds its file no longer awaited.
    awaited_.clear();
    // A listener may add or remove listeners: call the ones there were.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener();
}

size_t LateFiles::addArrivalListener(Listener listener)
{
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    return nextListenerId_++;
}

void LateFiles::removeArrivalListener(size_t id)
{
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace eng
