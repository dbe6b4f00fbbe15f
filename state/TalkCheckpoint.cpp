/*
 * Keeps the talk position as one string in the store, script and row joined by a space, and splits
 * it again when loading.
 */
#include "state/TalkCheckpoint.h"

#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <charconv>

namespace {

// Far more rows than any script has: a stored row beyond it is no page.
constexpr int kMaxRow = 10000;

} // namespace

void TalkCheckpoint::save(const std::string& script, int row)
{
    StorageManager* store = StorageManager::getInstance();
    store->saveString(savekeys::kTalkCheckpoint, script + " " + std::to_string(row));
    store->save();
}

std::optional<TalkCheckpoint> TalkCheckpoint::load()
{
    const std::string stored = StorageManager::getInstance()->loadString(savekeys::kTalkCheckpoint);
    const auto space = stored.rfind(' ');
    // Splitting at the last space lets a script name contain spaces: "my talk 7" gives "my talk"
    // and 7.
    if (space == std::string::npos || space == 0) return std::nullopt;
    int row = 0;
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data() + space + 1, end, row);
    // The row must use up the rest: "a 12x" and "a " give nothing.
    if (error != std::errc() || stop != end || row < 0 || row > kMaxRow) return std::nullopt;
    return TalkCheckpoint{stored.substr(0, space), row};
}
