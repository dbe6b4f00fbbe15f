// One tick of the talk window's typewriter on a full page: 150 Japanese letters in
// three lines with ink and size changes, revealed one letter per tick. Figure:
//   typewriter_tick_150   the median time of one tick over every letter of the page
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/GameManager.h"
#include "support/Report.h"
#include "widgets/EventLabel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// 150 letters: three lines of 50, with a colour, a size change and a pause tag.
std::string page()
{
    const std::string line =
        "むかしむかし、深い森のおくに小さな小人たちがくらす平和な国がありました。お城には白雪姫がすんでいて、";
    return "[COL=ORANGE]" + line + "\n[SCA=1.2]" + line + "[SCA=DEF]\n[COL=DEF]" + line + "[WAI=DEF]";
}

} // namespace

int main()
{
    eng::FileUtils::getInstance().setResourceRoot(PEACE_BENCH_RESOURCES);
    eng::Director* director = eng::Director::getInstance();
    director->setDesignResolutionSize(640, 1136);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    EventLabel* label = EventLabel::createWithTTF(GameManager::getFontConfig(24), "", eng::TextHAlignment::LEFT, 0);
    if (!label) {
        std::fprintf(stderr, "typewriter_tick_150: the game font is missing under %s\n", PEACE_BENCH_RESOURCES);
        return 1;
    }
    scene->addChild(label);

    const std::string text = page();
    std::vector<double> ticks;
    for (int round = 0; round < 40; ++round) {
        label->setTextColor({87, 62, 28, 255});
        // A long interval: the timer never fires by itself; the ticks are called here.
        label->runEventText(text, 1000.f, true);
        while (!label->isFinished()) {
            const auto start = std::chrono::steady_clock::now();
            label->oneStepInterval(true, 0.1f);
            const auto end = std::chrono::steady_clock::now();
            if (round >= 3) ticks.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        eng::AutoreleasePool::current().drain();
    }
    if (label->getStringLength() != 152) std::fprintf(stderr, "the page has %d characters\n", label->getStringLength());
    std::nth_element(ticks.begin(), ticks.begin() + static_cast<std::ptrdiff_t>(ticks.size() / 2), ticks.end());
    bench::report("typewriter_tick_150", ticks[ticks.size() / 2], "ms", "<=", 0.05);
    director->reset();
    return 0;
}
