#pragma once
// How long the browser build's frames take, as the page measures them: the whole
// frame (the game's update, the scene walk, drawing and presenting) and the
// game's part alone (update and scene walk), over the frames since the last reset.

#include <cstddef>
#include <string>
#include <vector>

namespace eng::platform {

class FrameTimes {
public:
    void reset();
    void add(double frameMs, double gameMs);
    [[nodiscard]] size_t count() const { return frames_.size(); }
    // {"frames": N, "frame_median_ms": …, "frame_mean_ms": …, "frame_p95_ms": …,
    //  "game_median_ms": …, "game_p95_ms": …}
    [[nodiscard]] std::string json() const;

private:
    std::vector<double> frames_;
    std::vector<double> games_;
};

} // namespace eng::platform
