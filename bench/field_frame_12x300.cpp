// The busiest field there can be, in the real main screen: all twelve areas open,
// each with its full 300 people, plus the HUD, the fort and the buttons. The people
// of the page in view stand, wander and are drawn in depth order; the eleven fields
// out of view rest until a page turn brings them in. Figures:
//   field_frame_12x300          one frame of update + draw-list build (median)
//   field_frame_12x300_turning  the same while the pages slide from one full field to
//                               the next and back (two fields awake)
//   field_raster_vs_raw_sdl     the software rasteriser drawing that frame (the visible
//                               page and the HUD) at 640 x 1136, against
//                               SDL_RenderGeometry called directly with the same quads
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetMetrics.h"
#include "field/PeoplePageLayer.h"
#include "main/MainGameScene.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/RawSdlBatches.h"
#include "support/Report.h"
#include "support/StartedGame.h"
#include "widgets/CustomPageView.h"

#include <cstdio>

int main()
{
    const auto game = bench::StartedGame::create(6);
    bench::loadFieldSheets();
    bench::openEveryArea();

    const bench::FullFieldScene field(game);
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const eng::Size size = field.size();
    const auto frame = [&] { field.frame(); };
    field.settle();
    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("field_frame_12x300", ms, "ms", "<=", 0.30);
    std::printf("  (%d people on 12 fields; %zu quads in %zu batches a frame)\n", people, list.quadCount(),
                list.batchCount());

    if (auto* pages = dynamic_cast<PeoplePageLayer*>(field.mainLayer()->getChildByTag(MainGameScene::kPagesTag))) {
        // A turn every slide's length, to the next page and back again.
        const int slideFrames = static_cast<int>(eng::ui::metrics::PAGE_SCROLL_SECONDS * 60.f);
        const std::ptrdiff_t home = pages->getPageView()->getCurrentPageIndex();
        int turnFrame = 0;
        const auto turningFrame = [&] {
            if (turnFrame++ % slideFrames == 0) {
                const bool atHome = pages->getPageView()->getCurrentPageIndex() == home;
                pages->getPageView()->scrollToPage(atHome ? home + 1 : home);
            }
            frame();
        };
        bench::report("field_frame_12x300_turning", bench::medianMs(turningFrame, 1200, 60), "ms", "<=", 0.30);
    }

    const auto raster = bench::timeRasterAgainstRaw(list, static_cast<int>(size.width), static_cast<int>(size.height));
    if (!raster) return 1;
    std::printf("  (raster: ours %.3f ms, raw %.3f ms)\n", raster->oursMs, raster->rawMs);
    bench::report("field_raster_vs_raw_sdl", raster->oursMs / raster->rawMs, "ratio", "<=", 1.25);

    field.finish();
    game.cleanUp();
    return 0;
}
