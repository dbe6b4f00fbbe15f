// The busiest battle there can be, in the real main screen: twelve full fields (the
// one in view awake, the others resting out of view), a tap battle with a tap every
// frame (60 a second) and every effect alive (flashes, smoke, thrown people, damage
// numbers), and the enemy throwing a bomb a second.
// Figures:
//   battle_frame_60_taps      one frame of update + draw-list build (median over the
//                             tapping windows of several battles, once the effects
//                             have filled up)
//   battle_raster_vs_raw_sdl  the software rasteriser drawing such a frame at
//                             640 x 1136, against SDL_RenderGeometry called directly
//                             with the same quads
#include "battle/BattleLayer.h"
#include "battle/ResultLayer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "main/MainGameScene.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "support/FullFields.h"
#include "support/RawSdlBatches.h"
#include "support/Report.h"
#include "support/StartedGame.h"
#include "widgets/TextureManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBattles = 5;
// Frames of each countdown that are measured: from 1.5 s (the effects of a tap live
// up to 1.2 s) to just before the time is up.
constexpr int kFirstMeasured = 90;
constexpr int kLastMeasured = 350;

struct Game {
    const bench::StartedGame& started;
    MainGameScene& scene;

    void frame() const
    {
        started.clock->advance(1.0 / 60.0);
        eng::Director::getInstance()->drawScene(1.f / 60.f);
    }
    void frames(int count) const
    {
        for (int i = 0; i < count; ++i)
            frame();
    }
    template <class T> T* find() const
    {
        for (eng::Node* child : scene.getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

void tap(const eng::Vec2& at)
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouch(eng::TouchPhase::Began, 0, at);
    dispatcher->dispatchTouch(eng::TouchPhase::Ended, 0, at);
}

void tapPopupButton(BattleLayer& battle)
{
    eng::Node* popup = battle.getPopupLayer()->getChildByTag(BattleLayer::kPopupTag);
    auto* button = popup ? popup->getChildByName<eng::ui::Button*>("button") : nullptr;
    if (!button) return;
    const eng::Size size = button->getContentSize();
    tap(button->convertToWorldSpace({size.width / 2.f, size.height / 2.f}));
}

// An enemy in the field that throws whenever its throw time has passed.
void raidUnderWay()
{
    raidState().setEnemyStatus(1);
    raidState().setEnemyTime(GameManager::getTime() + 3600000);
}

// A fresh battle through both popups and the cut-in, or null.
BattleLayer* openCountdown(const Game& game)
{
    progress().setGameMode(GameMode::FreePlay);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(progress().getNowAreaNumber()));
    progress().setPeaceCount(123456789.0);
    raidUnderWay();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("WSFSD5KKAA");
    BattleLayer* battle = game.find<BattleLayer>();
    if (!battle) return nullptr;
    game.frames(20);
    tapPopupButton(*battle);
    game.frames(180);
    tapPopupButton(*battle);
    return battle->isTapping() ? battle : nullptr;
}

double median(std::vector<double> times)
{
    if (times.empty()) return 0.0;
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    const auto started = bench::StartedGame::create(6);
    bench::loadFieldSheets();
    bench::openEveryArea();
    // The people thrown off at each tap (start-up loads this sheet in the game).
    TextureManager::getInstance()->addTexture("Images/character/tex_chara_peace.plist");

    auto* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    eng::DrawList list;
    list.setView(eng::DrawList::showAllView(size, size), size);
    director->setRenderContext(&list);
    eng::Scene* scene = MainGameScene::createScene();
    director->runWithScene(scene);
    auto* mainLayer = dynamic_cast<MainGameScene*>(scene->getChildren().front());
    if (!mainLayer) return 1;
    const int people = bench::fillFields(*mainLayer);
    const Game game{started, *mainLayer};
    game.frames(300); // people start wandering, the scene's fade ends

    auto& random = eng::Random::getInstance();
    std::vector<double> times;
    size_t busiestQuads = 0;
    size_t effectsAlive = 0;
    eng::DrawList busiest;
    for (int battleNumber = 0; battleNumber < kBattles; ++battleNumber) {
        BattleLayer* battle = openCountdown(game);
        if (!battle) return 1;
        for (int frame = 0; frame <= kLastMeasured && battle->isTapping(); ++frame) {
            // A throw a second; a tap a frame anywhere on the dark field.
            if (frame % 60 == 0) raidState().setEnemyTime2(GameManager::getTime() - 1);
            const eng::Vec2 at(static_cast<float>(random.range(20, 620)), static_cast<float>(random.range(20, 700)));
            const auto begin = std::chrono::steady_clock::now();
            tap(at);
            game.frame();
            const auto end = std::chrono::steady_clock::now();
            if (frame < kFirstMeasured) continue;
            times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            if (list.quadCount() > busiestQuads) {
                busiestQuads = list.quadCount();
                busiest = list;
                effectsAlive = mainLayer->getChildByTag(MainGameScene::kBattleContainerTag)->getChildrenCount() +
                               battle->getPopupLayer()->getChildrenCount();
            }
        }
        // Past the result, back to free play for the next battle.
        game.frames(60 * 2);
        if (ResultLayer* result = game.find<ResultLayer>()) result->removeFromParent();
    }
    bench::report("battle_frame_60_taps", median(times), "ms", "<=", 0.40);
    std::printf("  (%d people on 12 fields; %zu frames measured; busiest frame %zu quads, %zu effects alive)\n", people,
                times.size(), busiestQuads, effectsAlive);

    const auto raster =
        bench::timeRasterAgainstRaw(busiest, static_cast<int>(size.width), static_cast<int>(size.height));
    if (!raster) return 1;
    std::printf("  (raster: ours %.3f ms, raw %.3f ms)\n", raster->oursMs, raster->rawMs);
    bench::report("battle_raster_vs_raw_sdl", raster->oursMs / raster->rawMs, "ratio", "<=", 1.25);

    director->setRenderContext(nullptr);
    director->reset();
    started.cleanUp();
    return 0;
}
