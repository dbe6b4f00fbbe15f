// The most memory a headless run takes on the main screen at its busiest: twelve
// areas open with their fields full, the common sheets and every other sheet
// the main screen loads in memory and uploaded for a picture of the frame (as a
// `shot` does), after a few seconds of play. Figure:
//   peak_memory_main_screen   the process's peak resident size
// with the resident size after each step printed beside it.

#include "app/SceneFlow.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/TextureCache.h"
#include "state/GameManager.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

double residentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void step(const char* what) { std::printf("  (%-44s %6.1f MB resident)\n", what, residentMb()); }

} // namespace

int main()
{
    step("before the game");
    const auto game = bench::StartedGame::create(12);
    step("data tables and save read");
    SceneFlow::loadCommonSheets();
    bench::loadFieldSheets();
    bench::openEveryArea();
    const bench::FullFieldScene field(game);
    for (int i = 0; i < 600; ++i)
        field.frame(); // ten seconds: people wander, raids and timers run
    step("main screen with twelve full fields");

    const eng::Size size = field.size();
    auto canvas = eng::OffscreenCanvas::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return 1;
    int sheets = 0;
    eng::TextureCache::getInstance().forEachTexture([&](const eng::Texture& texture) {
        canvas->rasterizer().textureFor(&texture);
        ++sheets;
    });
    canvas->draw(field.list());
    step("every picture decoded and uploaded, a frame drawn");
    std::printf("  (%d pictures and sheets, %d people)\n", sheets, field.people());

    bench::report("peak_memory_main_screen", peakMb(), "MB", "<=", 100);
    field.finish();
    game.cleanUp();
    return 0;
}
