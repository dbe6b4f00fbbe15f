// The production rate is asked for in every frame; 10,000 asks (about three
// minutes of play) should take at most 2 ms. The clock moves a frame between asks
// and the peace count is credited every eighth frame, as in play.

#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <cstdio>
#include <memory>

int main()
{
    const std::string scratch = bench::scratchDirectory("rate");
    const std::string saves = bench::scratchDirectory("rate-save");
    eng::FileUtils::getInstance().setResourceRoot(bench::prepareGameData(PEACE_BENCH_SOURCE_DIR, scratch));
    eng::FileUtils::getInstance().setWritablePath(saves);
    auto clock = std::make_shared<eng::VirtualClock>(1767225600000LL);
    eng::Clock::install(clock);
    bench::writeMidGameSave(saves);

    double sink = 0.0;
    const auto frames = [&](bool changeLevels) {
        for (int call = 0; call < 10000; ++call) {
            clock->advance(1.0 / 60);
            if (call % 8 == 0) {
                progress().setPeaceCount(progress().getPeaceCount() + 1.0);
                progress().setPeaceTime(clock->nowMs());
            }
            // The gauges move now and then; the worst case moves one every frame.
            if (changeLevels) progress().setMotivationGauge(call % 500);
            sink += productionRules().getCalcSecCount();
        }
    };
    const double ms = bench::medianMs([&] { frames(false); }, 21);
    bench::report("calc_sec_count_10000", ms, "ms", "<=", 2);
    // For comparison: the rate worked out afresh in every frame (a gauge written
    // before each ask), which play never does.
    const double everyFrame = bench::medianMs([&] { frames(true); }, 21);
    std::printf("(worked out afresh every frame: %.2f ms for 10,000; checksum %g)\n", everyFrame, sink);
    return 0;
}
