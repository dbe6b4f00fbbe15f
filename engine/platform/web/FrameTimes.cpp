/*
 * Collects two durations per frame in parallel vectors and summarizes them as a line of JSON on
 * request. Both vectors grow and clear together, so their lengths stay equal.
 */
#include "engine/platform/web/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace eng::platform {

namespace {

// A long session is not kept whole: a benchmark reads a few seconds at a time.
constexpr size_t kMostFrames = 60 * 600;

// Takes the vector by value because nth_element reorders it. The rank is rounded down and nothing
// is interpolated: for 100 values and q 0.95, 0.95 * 99 = 94.05 gives index 94, and the median of
// four values is the second smallest.
double quantile(std::vector<double> values, double q)
{
    if (values.empty()) return 0.0;
    const auto rank = static_cast<size_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

double mean(const std::vector<double>& values)
{
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

} // namespace

void FrameTimes::reset()
{
    frames_.clear();
    games_.clear();
}

void FrameTimes::add(double frameMs, double gameMs)
{
    // Past 36000 frames new ones are dropped, so the figures describe the start of the period
    // until a reset.
    if (frames_.size() >= kMostFrames) return;
    frames_.push_back(frameMs);
    games_.push_back(gameMs);
}

std::string FrameTimes::json() const
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"frames\": %zu, \"frame_median_ms\": %.4f, \"frame_mean_ms\": %.4f, \"frame_p95_ms\": %.4f, "
                  "\"game_median_ms\": %.4f, \"game_p95_ms\": %.4f}",
                  frames_.size(), quantile(frames_, 0.5), mean(frames_), quantile(frames_, 0.95), quantile(games_, 0.5),
                  quantile(games_, 0.95));
    return text;
}

} // namespace eng::platform
