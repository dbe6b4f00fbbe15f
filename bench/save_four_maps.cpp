// The 10-second save timer writes every map that changed; with all four dirty
// (the worst case) the game's thread should spend at most 5 ms in one save. The
// files themselves are written by the background writer; the time until they are
// on disk is printed beside the figure.

#include "engine/io/FileUtils.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    const std::string scratch = bench::scratchDirectory("save");
    const std::string saves = bench::scratchDirectory("save-dir");
    eng::FileUtils::getInstance().setResourceRoot(bench::prepareGameData(PEACE_BENCH_SOURCE_DIR, scratch));
    eng::FileUtils::getInstance().setWritablePath(saves);
    bench::writeMidGameSave(saves);

    auto* store = StorageManager::getInstance();
    store->flush();
    std::vector<double> onThread, onDisk;
    for (int tick = 1; tick <= 41; ++tick) {
        // One change in each map, as a few seconds of play leave them.
        store->saveInt("SI8468PP", tick % 500);
        store->saveDouble("SSDFA566", 1.0e8 + tick);
        store->saveBool("PS4A55126", tick % 2 == 0);
        store->saveLongLong("SS87A5A8", 1767225600000LL + tick);
        const auto start = std::chrono::steady_clock::now();
        store->save();
        onThread.push_back(msSince(start));
        store->flush();
        onDisk.push_back(msSince(start));
    }
    std::printf("(all four files on disk after %.1f ms, median)\n", median(onDisk));
    bench::report("save_four_maps", median(onThread), "ms", "<=", 5);
    return 0;
}
