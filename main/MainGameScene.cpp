/*
 * Puts the main screen together and drives it frame by frame. init() stacks the layers, registers
 * the listeners, fills the gauges from the stored progress and starts the frame update and the
 * save timer. After that the work arrives in two ways: events from buttons, menus and stories
 * reach the handlers, and update() recalculates the status, checks the tutorial and, in free play,
 * passes on advertisement requests and the welcome-back popup. The status and fort layers are
 * looked up by tag whenever they are needed.
 */
#include "main/MainGameScene.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/FortLayer.h"
#include "main/MainGameButtonLayer.h"
#include "main/StatusLayer.h"
#include "menus/HttpConnectCheck.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/StorageManager.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/Listen.h"
#include "widgets/StoryEvents.h"

eng::Scene* MainGameScene::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, but an empty one.
    if (MainGameScene* layer = MainGameScene::create()) scene->addChild(layer);
    return scene;
}

MainGameScene* MainGameScene::create() { return create_func<MainGameScene>::create(); }

MainGameScene::~MainGameScene()
{
    AdManager::getInstance()->fieldAdsHidden(true);
    // The counterpart of setKeyReleased(this) in init(), which handed this layer to the ad
    // manager.
    AdManager::getInstance()->removeKeyReleased();
}

bool MainGameScene::init()
{
    if (!Layer::init()) return false;
    // Field ads stay hidden while the screen is built; the end of init() brings them back in free
    // play only.
    AdManager::getInstance()->fieldAdsHidden(true);
    setCascadeOpacityEnabled(true);

    addChildren(progress().getNowAreaNumber());
    registerListeners();

    calcStatus();
    GameBroadcasts::updateVitalityGauge(progress().getVitalityGauge(), gameData().getVitalityGaugeMax());
    GameBroadcasts::updateMotivationGauge(progress().getMotivationGauge());
    // Peace is broadcast only once a tick has passed; show the stored count at once.
    GameBroadcasts::updatePeaceGauge(progress().getPeaceCount());
    GameBroadcasts::updatePeaceGaugeSec(productionRules().getCalcSecCount(), productionRules().getCalcSecCount2());

    startAreaEvent(true);

    scheduleUpdate();
    // Starts transparent and fades in over 0.3 seconds, children included because of the cascade
    // set above.
    setOpacity(0);
    runAction(eng::FadeIn::create(0.3f));
    schedule(&MainGameScene::saveData, kSaveInterval);

    if (progress().getGameMode() == GameMode::FreePlay) AdManager::getInstance()->fieldAdsHidden(false);
    AdManager::getInstance()->setKeyReleased(this);
    return true;
}

void MainGameScene::addChildren(int area)
{
    addAreaPages(area);
    addChild(FortLayer::create(area), 0, kFortTag);
    addRaidLayer();
    // An empty layer that holds a place in the drawing order. At equal order later children lie on
    // top, so whatever is put in here stays below the status layer and the buttons.
    addChild(eng::Layer::create(), 0, kBattleContainerTag);
    if (StatusLayer* status = StatusLayer::create()) {
        status->setCascadeOpacityEnabled(true);
        addChild(status, 0, kStatusTag);
    }
    addChild(eng::Layer::create(), 0, kBombContainerTag);
    addChild(MainGameButtonLayer::create());
    reportPageTurn();
    HttpConnectCheck* releaseCheck = HttpConnectCheck::create();
    addChild(releaseCheck);
    releaseCheck->startConnect();
}

void MainGameScene::registerListeners()
{
    events::listen(this, events::kPrincessTapped, &MainGameScene::onPrincessTapped);
    // Menus go above the HUD and the buttons, below anything added later.
    addChild(eng::Layer::create(), 0, kMenuContainerTag);
    events::listen(this, events::kSocialFinished, &MainGameScene::onSocialFinished);
    events::listen(this, events::kUpdateFortBg, &MainGameScene::onUpdateFortBg);
    events::listen(this, events::kFinishArea, &MainGameScene::onFinishArea);
    events::listen(this, events::kUpdateArea, &MainGameScene::onUpdateArea);
    events::listen(this, events::kRareCaught, &MainGameScene::onRareCaught);
    events::listen(this, events::kOpenStatusMenu, &MainGameScene::onOpenStatusMenu);
    events::listen(this, events::kStoryReplay, &MainGameScene::onStoryReplay);
    events::listen(this, events::kOpenAreaMenu, &MainGameScene::onOpenAreaMenu);
    events::listen(this, events::kOpenStoryMenu, &MainGameScene::onOpenStoryMenu);
    events::listen(this, story::kTalkFinished, &MainGameScene::onTalkFinished);
    events::listen(this, events::kBombThrown, &MainGameScene::onBombThrown);
    events::listen(this, events::kStartBattle, &MainGameScene::onBattleRequested);
    events::listen(this, story::kActionRequest, &MainGameScene::onActionRequest);
    events::listen(this, story::kTalkRequest, &MainGameScene::onTalkRequest);
}

void MainGameScene::onEnter()
{
    Layer::onEnter();
    if (!GameManager::isEvent()) gameData().sendGatScnen(1);
}

void MainGameScene::onExit()
{
    // Stores what has changed since the last timed save.
    StorageManager::getInstance()->save();
    Layer::onExit();
}

void MainGameScene::update(float /*dt*/)
{
    // These two run in every game mode, the rest of the frame's work in free play only.
    calcStatus();
    checkTutorial();
    // Interstitials wait for free play, one request a frame.
    if (progress().getGameMode() != GameMode::FreePlay) return;
    if (const int request = adCounters().getReqAdInter(); request != 0)
        AdManager::getInstance()->interCheckOpen(request);
    // After the launch advertisement was asked for: an ad that shows stands over it.
    welcomeBack_.showIfDue(*this, isScreenFree());
}

void MainGameScene::saveData(float /*dt*/) { StorageManager::getInstance()->save(); }

StatusLayer* MainGameScene::getStatusLayer() const { return getChildByTag<StatusLayer*>(kStatusTag); }

FortLayer* MainGameScene::getFortLayer() const { return getChildByTag<FortLayer*>(kFortTag); }

bool MainGameScene::isEnemyCheck() const
{
    const int area = progress().getNowAreaNumber();
    // Flag 4 must be set and flag 5 must not be 1. With both in order, area 3 gives true, while
    // areas 0 and 13 give false whatever the flags say.
    if (progress().getGameFlag(4) == 0 || progress().getGameFlag(5) == 1) return false;
    return area != 0 && area != 13;
}

// Expects progress() to hold the new area already, since the fort's strength and both pictures are
// chosen by it.
void MainGameScene::changeArea(bool keepFortHp)
{
    GameBroadcasts::goHomeArea(true);
    // Has to come before updateImage(), which picks the picture by the strength left; the other
    // way round, the new fort could show the damage of the last one. With keepFortHp the stored
    // strength decides the picture.
    if (!keepFortHp) progress().setAreaFortHp(gameData().getAreaFortHpMax(progress().getNowAreaNumber()));
    if (FortLayer* fort = getFortLayer()) {
        fort->updateImage();
        fort->updateBalcony();
    }
    updatePagesArea();
}

void MainGameScene::setAreaBgm(int area)
{
    // A cleared area plays the track of area 0, except during a user event: area 3 with flag 5 at
    // 1 asks for track 0, and for its own track otherwise.
    const bool cleared = progress().getGameFlag(5) == 1 && !GameManager::isUserEvent();
    SoundManager::getInstance()->changeBGM(gameData().getAreaBgm(cleared ? 0 : area), 0.5f);
}
