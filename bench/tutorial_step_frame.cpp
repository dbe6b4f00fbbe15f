// A tutorial step over the busiest main screen: the second tutorial's talk holds
// its text while the finger taps on the area button, above twelve full fields, the
// HUD, the fort and the buttons. Figure:
//   tutorial_step_frame   one frame of update + draw-list build (median)
#include "engine/io/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
#include "state/Progress.h"
#include "story/EventActionLayer.h"
#include "story/TalkLayer.h"
#include "support/FullFieldScene.h"
#include "support/FullFields.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <cstdio>

namespace {

template <class T> T* childOf(eng::Node& parent)
{
    for (eng::Node* child : parent.getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

} // namespace

int main()
{
    const auto game = bench::StartedGame::create(1);
    bench::loadFieldSheets();
    bench::openEveryArea();
    progress().setGameFlag(2, 0);
    progress().setGameMode(GameMode::Tutorial2); // the second tutorial was running: the scene starts it again

    const bench::FullFieldScene field(game);
    MainGameScene* mainLayer = field.mainLayer();
    const int people = field.people();
    const eng::DrawList& list = field.list();
    const auto frame = [&] { field.frame(); };
    // The first page, then the one that waits for the area button.
    for (int i = 0; i < 300; ++i)
        frame();
    TalkLayer* talk = mainLayer ? childOf<TalkLayer>(*mainLayer) : nullptr;
    if (talk) talk->touchMessage();
    EventActionLayer* step = nullptr;
    for (int i = 0; i < 600 && !(step && !step->getChildren().empty()); ++i) {
        frame();
        step = mainLayer ? childOf<EventActionLayer>(*mainLayer) : nullptr;
    }
    if (!talk || !step || step->getChildren().empty()) {
        std::fprintf(stderr, "the tutorial step did not show its finger\n");
        return 1;
    }

    const double ms = bench::medianMs(frame, 1200, 60);
    bench::report("tutorial_step_frame", ms, "ms", "<=", 0.35);
    std::printf("  (%s waits with its finger; %d people on 12 fields; %zu quads in %zu batches a frame)\n",
                step->getParameter().c_str(), people, list.quadCount(), list.batchCount());

    field.finish();
    game.cleanUp();
    return 0;
}
