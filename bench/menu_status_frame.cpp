// The status menu open over the busiest main screen: its panel and list with the
// item entries, the per-frame check of the counters behind its cells (the peace
// total rises every tick, the posting countdown every second), above twelve full
// fields, the HUD, the fort and the buttons. Figure:
//   menu_status_frame   one frame of update + draw-list build (median)
#include "engine/render/DrawList.h"
#include "menus/MenuStatusLayer.h"
#include "state/PostingTimers.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/Report.h"
#include "support/StartedGame.h"
#include "widgets/GameEvents.h"

#include <cstdio>

int main()
{
    const auto game = bench::StartedGame::create(6);
    bench::loadFieldSheets();
    bench::openEveryArea();
    // The countdown of the posting bonus runs, so cell 0 is rebuilt every second.
    postingTimers().resetTwitterBonus();

    const bench::FullFieldScene field(game);
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const auto frame = [&] { field.frame(); };
    field.settle();
    // The panel slides up and the dim fades in.
    if (!dynamic_cast<MenuStatusLayer*>(field.openMenu(events::kOpenStatusMenu))) {
        std::fprintf(stderr, "the status menu did not open\n");
        return 1;
    }

    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("menu_status_frame", ms, "ms", "<=", 0.35);
    std::printf("  (%d people on 12 fields under the menu; %zu quads in %zu batches a frame)\n", people,
                list.quadCount(), list.batchCount());

    field.finish();
    game.cleanUp();
    return 0;
}
