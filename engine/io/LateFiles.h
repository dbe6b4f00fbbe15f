#pragma once
// Resource files still on their way. The browser page ships what the first minutes
// of play need in its first download and fetches the rest (later areas' pictures,
// most music) after the first frame; a list in the first download names those files
// with the pictures' sizes. Until they are in, a picture on its way is measured from
// the list and drawn transparent, music on its way waits; when they arrive every
// listener is told once. Nothing is on its way unless a list was read (the desktop
// and headless hosts never read one).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class LateFiles {
public:
    using Listener = std::function<void()>;

    static LateFiles& getInstance();

    // Reads the list's lines "PATH WIDTH HEIGHT" (PATH relative to `resourceRoot`;
    // 0 0 for a file that is no picture). False, and nothing on its way, when the list
    // cannot be read; a malformed line is skipped.
    bool expect(const std::string& listPath, const std::string& resourceRoot);
    // Whether the file at `fullPath` is on its way and not yet in.
    [[nodiscard]] bool isAwaited(const std::string& fullPath) const;
    // The size of a picture on its way, in pixels.
    [[nodiscard]] std::optional<std::pair<int, int>> awaitedPictureSize(const std::string& fullPath) const;
    [[nodiscard]] bool anyAwaited() const { return !awaited_.empty(); }

    // Every file of the list is in: listeners are called once, in the order added.
    void arrived();
    // `listener` is called when the files arrive; the id removes it.
    size_t addArrivalListener(Listener listener);
    void removeArrivalListener(size_t id);

    LateFiles(const LateFiles&) = delete;
    LateFiles& operator=(const LateFiles&) = delete;

private:
    LateFiles() = default;
    std::unordered_map<std::string, std::pair<int, int>> awaited_;
    std::vector<std::pair<size_t, Listener>> listeners_;
    size_t nextListenerId_ = 1;
};

} // namespace eng
