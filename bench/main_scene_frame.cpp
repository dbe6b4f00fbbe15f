// One frame of the main screen in free play: the status calculation with its HUD
// broadcasts, the HUD, the button bar, the fort and the field's people (their
// sheets loaded as the game's start loads them), updated and walked into a draw
// list. Figure:
//   main_scene_frame   median of one frame
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
#include "support/FullFields.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <cstdio>

int main()
{
    const auto game = bench::StartedGame::create(3);
    bench::loadFieldSheets();
    auto* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    eng::DrawList list;
    list.setView(eng::DrawList::showAllView(size, size), size);
    director->setRenderContext(&list);
    director->runWithScene(MainGameScene::createScene());

    const auto frame = [&] {
        game.clock->advance(1.0 / 60.0);
        director->drawScene(1.f / 60.f);
    };
    for (int i = 0; i < 60 * 60; ++i)
        frame(); // a minute of play: the people come in one by one, the scene's fade ends
    const double ms = bench::medianMs(frame, 3000, 60);
    bench::report("main_scene_frame", ms, "ms", "<=", 0.3);
    std::printf("  (%zu quads in %zu batches a frame)\n", list.quadCount(), list.batchCount());

    director->setRenderContext(nullptr);
    director->reset();
    game.cleanUp();
    return 0;
}
