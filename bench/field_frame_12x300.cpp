// The busiest field there can be, in the real main screen: all twelve areas open,
// each with its full 300 people standing, wandering and drawn in depth order, plus
// the HUD, the fort and the buttons. Figures:
//   field_frame_12x300        one frame of update + draw-list build (median)
//   field_raster_vs_raw_sdl   the software rasteriser drawing that frame (the visible
//                             page and the HUD) at 640 x 1136, against
//                             SDL_RenderGeometry called directly with the same quads
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/RawSdlBatches.h"
#include "support/Report.h"
#include "support/StartedGame.h"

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
    for (int i = 0; i < 300; ++i)
        frame(); // people start wandering, the scene's fade ends
    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("field_frame_12x300", ms, "ms", "<=", 0.30);
    std::printf("  (%d people on 12 fields; %zu quads in %zu batches a frame)\n", people, list.quadCount(),
                list.batchCount());

    const auto raster = bench::timeRasterAgainstRaw(list, static_cast<int>(size.width), static_cast<int>(size.height));
    if (!raster) return 1;
    std::printf("  (raster: ours %.3f ms, raw %.3f ms)\n", raster->oursMs, raster->rawMs);
    bench::report("field_raster_vs_raw_sdl", raster->oursMs / raster->rawMs, "ratio", "<=", 1.25);

    field.finish();
    game.cleanUp();
    return 0;
}
