// Start-up reads the six data tables and the four save files before the splash can
// show; together they should take at most 30 ms.

#include "engine/io/FileUtils.h"
#include "state/GameModel.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

int main()
{
    const std::string scratch = bench::scratchDirectory("startup");
    const std::string saves = bench::scratchDirectory("startup-save");
    eng::FileUtils::getInstance().setResourceRoot(bench::prepareGameData(PEACE_BENCH_SOURCE_DIR, scratch));
    eng::FileUtils::getInstance().setWritablePath(saves);
    bench::writeMidGameSave(saves);

    auto* store = StorageManager::getInstance();
    const double ms = bench::medianMs(
        [&] {
            reloadGameData();
            store->load();
        },
        30);
    bench::report("startup_load_data_and_saves", ms, "ms", "<=", 30);
    return 0;
}
