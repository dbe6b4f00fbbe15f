// A store grown to 400,000 keys (a hostile or very old save): a headless dump of it
// and the game thread's share of one autosave stay short. The dump once looked each
// key up in an ordered list (minutes at this size); the save's text is made by the
// background writer, so the game thread only copies the maps.

#include "engine/platform/SceneDump.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

int main()
{
    constexpr int kKeys = 400000;
    const std::string saves = bench::scratchDirectory("store-400k");
    StorageManager store(saves);
    store.load();
    for (int i = 0; i < kKeys; ++i)
        store.saveInt("K" + std::to_string(i), i);
    store.saveAndWait();

    const double dumpMs =
        bench::medianMs([&] { (void)eng::platform::sceneDumpJson(nullptr, store.snapshot(), 0); }, 3, 1);
    bench::report("dump_store_400k_keys", dumpMs, "ms", "<=", 2000);

    // The game thread's part of an autosave with one key changed; the writer's
    // part is waited for outside the measure, so the runs stay apart.
    std::vector<double> onThread;
    for (int tick = 1; tick <= 5; ++tick) {
        store.saveInt("K0", tick);
        const auto start = std::chrono::steady_clock::now();
        store.save();
        onThread.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        store.flush();
    }
    std::sort(onThread.begin(), onThread.end());
    bench::report("autosave_400k_keys_game_thread", onThread[onThread.size() / 2], "ms", "<=", 100);
    return 0;
}
