// The area menu open over the busiest main screen: all twelve areas open with their
// full 300 people each behind the menu, the menu's table of twelve rows checking
// every open area's price and level each frame. Figure:
//   menu_area_frame   one frame of update + draw-list build (median)
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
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

    auto* director = eng::Director::getInstance();
    const bench::FullFieldScene field(game);
    MainGameScene* mainLayer = field.mainLayer();
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const auto frame = [&] { field.frame(); };
    for (int i = 0; i < 300; ++i)
        frame(); // people start wandering, the scene's fade ends
    director->getEventDispatcher()->dispatchCustomEvent(events::kOpenAreaMenu);
    for (int i = 0; i < 60; ++i)
        frame(); // the panel has slid up
    eng::Node* container = mainLayer ? mainLayer->getChildByTag(MainGameScene::kMenuContainerTag) : nullptr;
    const bool open = container && container->getChildrenCount() == 1 &&
                      dynamic_cast<MenuAreaLayer*>(container->getChildren().front());
    if (!open) {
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
