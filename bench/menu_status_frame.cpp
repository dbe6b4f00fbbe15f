// The status menu open over the busiest main screen: its panel and list with the
// item entries, the per-frame check of the counters behind its cells (the peace
// total rises every tick, the posting countdown every second), above twelve full
// fields, the HUD, the fort and the buttons. Figure:
//   menu_status_frame   one frame of update + draw-list build (median)
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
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

    auto* director = eng::Director::getInstance();
    const bench::FullFieldScene field(game);
    MainGameScene* mainLayer = field.mainLayer();
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const auto frame = [&] { field.frame(); };
    for (int i = 0; i < 300; ++i)
        frame(); // people start wandering, the scene's fade ends
    director->getEventDispatcher()->dispatchCustomEvent(events::kOpenStatusMenu);
    eng::Node* menus = mainLayer ? mainLayer->getChildByTag(MainGameScene::kMenuContainerTag) : nullptr;
    if (!menus || menus->getChildren().empty() || !dynamic_cast<MenuStatusLayer*>(menus->getChildren().front())) {
        std::fprintf(stderr, "the status menu did not open\n");
        return 1;
    }
    for (int i = 0; i < 60; ++i)
        frame(); // the panel slides up and the dim fades in

    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("menu_status_frame", ms, "ms", "<=", 0.35);
    std::printf("  (%d people on 12 fields under the menu; %zu quads in %zu batches a frame)\n", people,
                list.quadCount(), list.batchCount());

    field.finish();
    game.cleanUp();
    return 0;
}
