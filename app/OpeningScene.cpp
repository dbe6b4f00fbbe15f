#include "app/OpeningScene.h"

#include "app/SceneFlow.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/TalkCheckpoint.h"
#include "story/CutinLayer.h"
#include "story/OpeningLayer.h"
#include "story/TalkLayer.h"
#include "story/TalkResume.h"
#include "widgets/StoryEvents.h"

#include <algorithm>

namespace {

constexpr int kOpeningScreen = 5;
constexpr int kOpeningSeenFlag = 0;
constexpr const char* kOpeningTalk = "txt_opening";

} // namespace

bool OpeningScene::wasSeen() { return progress().getGameFlag(kOpeningSeenFlag) != 0; }

eng::Scene* OpeningScene::createScene()
{
    auto* scene = eng::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

OpeningScene* OpeningScene::create() { return create_func<OpeningScene>::create(); }

bool OpeningScene::init()
{
    if (!Layer::init()) return false;
    // A first start closed during the opening's talk picks the talk up at its page;
    // the book and the cut-in before it are behind the player.
    const auto saved = TalkCheckpoint::load();
    if (!wasSeen() && saved && saved->script == kOpeningTalk)
        startTalk(talkresume::rowToResume(kOpeningTalk, saved->row));
    else if (auto* book = OpeningLayer::create())
        addChild(book);
    gameData().sendGatScnen(kOpeningScreen);
    addCustomListener(story::kTalkFinished, [this](eng::EventCustom* event) { onStageFinished(event); });
    AdManager::getInstance()->setKeyReleased(this);
    return true;
}

void OpeningScene::startTalk(int row)
{
    // A talk read to its end before the close shows its last page again.
    const int lastRow = std::max(gameData().getMessageCount(kOpeningTalk) - 1, 0);
    if (auto* talk = create_func<TalkLayer>::create(std::string(kOpeningTalk), 0, std::min(row, lastRow))) {
        addChild(talk);
        talk->startEvent(true);
    }
}

void OpeningScene::onStageFinished(eng::EventCustom* event)
{
    const std::string& stage = event->getPayload().getString();
    if (stage == story::kOpeningLayerDone) {
        if (auto* cutin = CutinLayer::create("Opening")) addChild(cutin);
    } else if (stage == story::kCutinLayerDone) {
        startTalk(0);
    } else if (stage == kOpeningTalk) {
        AdManager::getInstance()->removeKeyReleased();
        // Only a game that has not begun yet starts from the opening's figures.
        if (!wasSeen()) SceneFlow::resetGame();
        progress().setGameFlag(kOpeningSeenFlag, 1);
        SceneFlow::setNextScene(SceneFlow::kSceneMainGame);
        SceneFlow::nextScene(SceneFlow::kTransitionNone);
    }
}
