// The area menu open over the busiest main screen: all twelve areas open with their
// full 300 people each behind the menu, the menu's table of twelve rows checking
// every open area's price and level each frame. Figure:
//   menu_area_frame   one frame of update + draw-list build (median)
#include "engine/render/DrawList.h"
#include "menus/MenuAreaLayer.h"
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

    const bench::FullFieldScene field(game);
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const auto frame = [&] { field.frame(); };
    field.settle();
    if (!dynamic_cast<MenuAreaLayer*>(field.openMenu(events::kOpenAreaMenu))) {
        std::fprintf(stderr, "the area menu did not open\n");
        return 1;
    }

    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("menu_area_frame", ms, "ms", "<=", 0.35);
    std::printf("  (%d people on 12 fields behind the menu; %zu quads in %zu batches a frame)\n", people,
                list.quadCount(), list.batchCount());

    field.finish();
    game.cleanUp();
    return 0;
}
