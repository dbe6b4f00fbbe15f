// The card of a rare character never caught (its moving silhouette: a stencil group)
// open in the story menu over the busiest main screen, rasterised whole: on the
// accelerated renderers with the stencil blended on the renderer and, beside it,
// read back and composed on the CPU as every renderer once did; and on the
// software canvas of the headless pictures, which reads back. Figures (medians):
//   stencil_frame_opengl           the desktop window's renderer on Linux, blended:
//                                  the game's thread in the rasteriser's draw
//   stencil_frame_opengl_readback  the same, read back: the thread waits there for
//                                  the renderer to catch up with the frame so far
//   stencil_frame_opengl_finished, ..._readback_finished
//                                  to the frame drawn (one pixel read at its end)
//   stencil_frame_opengles2...     the same on the browser's renderer (WebGL there)
//   stencil_frame_software         the headless pictures' renderer (reads back)
// The accelerated renderers run on whatever EGL offers; with no GPU that is Mesa's
// software GL, whose drawing threads a read-back waits for as it would for a GPU.
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenCanvas.h"
#include "menus/MenuPopupRareLayer.h"
#include "menus/MenuStoryLayer.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/Report.h"
#include "support/StartedGame.h"
#include "tests/support/AcceleratedCanvas.h"
#include "widgets/GameEvents.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using Path = eng::SdlRasterizer::StencilPath;
constexpr int kUncaughtRare = 2;
constexpr int kFrames = 200;

size_t stencilGroups(const eng::DrawList& list)
{
    return static_cast<size_t>(std::count_if(list.steps().begin(), list.steps().end(), [](const eng::DrawStep& step) {
        return step.kind == eng::DrawStep::Kind::StencilMask;
    }));
}

struct FrameTimes {
    double drawMs = 0.0;     // the game's thread in the rasteriser's draw
    double finishedMs = 0.0; // to the frame drawn
};

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `frames` frames of the scene on `canvas` the `path` way (after a few unmeasured).
FrameTimes timeFrames(fixture::AcceleratedCanvas& canvas, const bench::FullFieldScene& field, Path path, int frames)
{
    canvas.rasterizer().setStencilPath(path);
    std::vector<double> draws, finishes;
    for (int i = -5; i < frames; ++i) {
        field.frame();
        const auto start = std::chrono::steady_clock::now();
        canvas.draw(field.list(), {0, 0, 0, 255});
        const double drawn = msSince(start);
        canvas.finish();
        if (i < 0) continue;
        draws.push_back(drawn);
        finishes.push_back(msSince(start));
    }
    return {median(draws), median(finishes)};
}

// Both ways on `renderer`, in interleaved rounds so both see the same machine; the
// median round of each. Nothing when the renderer cannot be made here.
std::optional<std::pair<FrameTimes, FrameTimes>> timeAccelerated(const char* renderer,
                                                                 const bench::FullFieldScene& field)
{
    std::string whyNot;
    auto canvas = fixture::AcceleratedCanvas::create(renderer, static_cast<int>(field.size().width),
                                                     static_cast<int>(field.size().height), whyNot);
    if (!canvas) {
        std::printf("  (%s skipped: %s)\n", renderer, whyNot.c_str());
        return std::nullopt;
    }
    std::vector<FrameTimes> blended, readBack;
    for (int round = 0; round < 5; ++round) {
        blended.push_back(timeFrames(*canvas, field, Path::Blending, kFrames / 5));
        readBack.push_back(timeFrames(*canvas, field, Path::ReadBack, kFrames / 5));
    }
    const auto middle = [](std::vector<FrameTimes> rounds) {
        std::vector<double> draws, finishes;
        for (const FrameTimes& t : rounds) {
            draws.push_back(t.drawMs);
            finishes.push_back(t.finishedMs);
        }
        return FrameTimes{median(draws), median(finishes)};
    };
    return std::make_pair(middle(blended), middle(readBack));
}

} // namespace

int main()
{
    const auto game = bench::StartedGame::create(6);
    bench::loadFieldSheets();
    bench::openEveryArea();

    const bench::FullFieldScene field(game);
    field.settle();
    auto* story = dynamic_cast<MenuStoryLayer*>(field.openMenu(events::kOpenStoryMenu));
    if (!story) {
        std::fprintf(stderr, "the story menu did not open\n");
        return 1;
    }
    story->addChild(MenuPopupRareLayer::create(kUncaughtRare)); // as its collection button does
    for (int i = 0; i < 60; ++i)
        field.frame(); // the card is open
    if (stencilGroups(field.list()) == 0) {
        std::fprintf(stderr, "the card drew no silhouette\n");
        return 1;
    }

    for (const char* renderer : {"opengl", "opengles2"}) {
        if (const auto times = timeAccelerated(renderer, field)) {
            const auto& [blended, readBack] = *times;
            const std::string name = std::string("stencil_frame_") + renderer;
            // The targets: no slower than reading back, measured beside it.
            bench::report(name, blended.drawMs, "ms", "<=", readBack.drawMs);
            bench::report(name + "_readback", readBack.drawMs, "ms", "<=", readBack.drawMs);
            bench::report(name + "_finished", blended.finishedMs, "ms", "<=", readBack.finishedMs);
            bench::report(name + "_readback_finished", readBack.finishedMs, "ms", "<=", readBack.finishedMs);
        }
    }
    if (auto canvas =
            eng::OffscreenCanvas::create(static_cast<int>(field.size().width), static_cast<int>(field.size().height))) {
        const double ms = bench::medianMs(
            [&] {
                field.frame();
                canvas->draw(field.list());
            },
            kFrames, 5);
        bench::report("stencil_frame_software", ms, "ms", "<=", 16.7);
    }
    std::printf("  (%zu quads in %zu batches and %zu stencil group a frame, %.0f x %.0f)\n", field.list().quadCount(),
                field.list().batchCount(), stencilGroups(field.list()), field.size().width, field.size().height);

    field.finish();
    game.cleanUp();
    return 0;
}
