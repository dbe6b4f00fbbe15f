// The main scene's side of the talks: starting one, replaying a story from the
// story menu, and what follows when a talk (or an opening stage) ends.

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/Event.h"
#include "engine/scene/Sprite.h"
#include "main/MainGameScene.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "story/CutinLayer.h"
#include "story/EventAction.h"
#include "story/EventActionLayer.h"
#include "story/OpeningLayer.h"
#include "story/TalkLayer.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/StoryEvents.h"

#include <cstdio>

namespace {

// These numbers have a path of their own in startUserEvent(); any other is taken as an area
// number, so a new one must not equal an area with a stage story.
constexpr int kReplayOpening = 0;
constexpr int kReplayEnding = 13;
constexpr int kReplayTutorial = 100;
constexpr int kReplayRares = 101;

// Builds the name for a replayed stage, 7 giving "txt_stage07". The live stories use the same
// format in their own helper, and both must name the same script. The longest int takes 11
// characters, which after the 9 of the prefix still fits the buffer.
std::string stageScript(int area)
{
    char name[32];
    std::snprintf(name, sizeof name, "txt_stage%02d", area);
    return name;
}

} // namespace

// The layer joins the scene before its event starts. The game mode is left alone here: callers
// that need another mode set it first.
void MainGameScene::startTalk(const std::string& script, int argument, int row)
{
    auto* talk = create_func<TalkLayer>::create(script, argument, row);
    if (!talk) return;
    addChild(talk);
    talk->startEvent(true);
}

// A talk asked for by event runs from row 0 in the current mode; its end still comes through
// onTalkFinished().
void MainGameScene::onTalkRequest(eng::EventCustom* event)
{
    startTalk(event->getPayload().getString(), TalkLayer::kStoryFrame);
}

// A payload without an action is ignored. The layer is added to the scene before it is handed the
// action to run.
void MainGameScene::onActionRequest(eng::EventCustom* event)
{
    auto* action = event->getPayload().getPointer<EventAction>();
    if (!action) return;
    EventActionLayer* layer = EventActionLayer::create();
    if (!layer) return;
    addChild(layer);
    layer->startAction(action);
}

void MainGameScene::onStoryReplay(eng::EventCustom* event) { startUserEvent(event->getPayload().getInt()); }

void MainGameScene::startUserEvent(int which)
{
    AdManager::getInstance()->fieldAdsHidden(true);
    // Must come before the area, mode and level are overwritten below: endReplay() and
    // startAreaEvent() call restoreScene() to return to the player's own progress.
    progress().backupScene();
    gameData().sendGatScnen(6);
    setPageEnable(false);
    switch (which) {
    case kReplayTutorial:
        progress().setNowAreaNumber(1);
        setAreaBgm(1);
        progress().setGameMode(GameMode::Replay);
        // The tutorial is replayed in area 1 at level 1, whatever the player has reached there;
        // the mode Replay keeps checkTutorial() from starting a live step meanwhile.
        progress().setAreaLevel(1, 1);
        changeArea(false);
        GameBroadcasts::updateAttackButton(true);
        startTalk("txt_tutorial_02");
        break;
    case kReplayRares:
        progress().setGameMode(GameMode::Replay);
        startTalk("txt_rare");
        break;
    case kReplayOpening:
        GameBroadcasts::updateAttackButton(true);
        progress().setGameMode(GameMode::Replay);
        // No talk yet: the book is the first link of a chain that continueReplay() carries on when
        // the book reports its end.
        if (auto* book = OpeningLayer::create()) addChild(book);
        break;
    case kReplayEnding:
        addEventArea(13);
        progress().setGameMode(GameMode::Replay);
        progress().setNowAreaNumber(13);
        setAreaBgm(13);
        GameBroadcasts::updateAttackButton(true);
        // Just the first of the ending's scripts is replayed; continueReplay() has no follow-up
        // for it and ends the replay.
        startTalk("txt_ending");
        break;
    default:
        progress().setNowAreaNumber(which);
        progress().setGameMode(GameMode::Replay);
        setAreaBgm(which);
        startTalk(stageScript(which));
        break;
    }
}

// The event area is taken away before the next part is chosen, so a part that needs it adds it
// again. A replay goes its own way because continueStory() sets flags and clears areas, which
// watching an old story must not do.
void MainGameScene::onTalkFinished(eng::EventCustom* event)
{
    const std::string finished = event->getPayload().getString();
    removeEventArea();
    if (GameManager::isUserEvent())
        continueReplay(finished);
    else
        continueStory(finished);
}

// Two chains run through here. The opening goes from the book to the cut-in, "txt_opening" and
// "txt_tutorial_01"; the tutorial goes from "txt_tutorial_02" to "txt_tutorial_03" and the raid. A
// name without a follow-up, such as "txt_stage04", ends the replay.
void MainGameScene::continueReplay(const std::string& finished)
{
    if (finished == story::kOpeningLayerDone) {
        if (auto* cutin = CutinLayer::create("Opening")) addChild(cutin);
    } else if (finished == story::kCutinLayerDone || finished == "txt_opening") {
        // Reached twice in the opening's chain, after the cut-in and after "txt_opening";
        // onTalkFinished() removed the field of area 0 both times.
        addEventArea(0);
        progress().setNowAreaNumber(0);
        changeArea(false);
        if (finished == story::kCutinLayerDone)
            startTalk("txt_opening");
        else
            startTalk("txt_tutorial_01", 1);
    } else if (finished == "txt_tutorial_02") {
        startTalk("txt_tutorial_03");
    } else if (finished == "txt_tutorial_03") {
        enemyEventStart(); // the raid of the tutorial, replayed
    } else {
        endReplay(finished);
    }
}

// The black sprite goes up first and covers the change back. It stays for 0.5 seconds and fades
// for another 0.5, so the field's ads return about one second after the end.
void MainGameScene::endReplay(const std::string& finished)
{
    if (finished == "txt_tutorial_04") enemyResetEnemy();
    eng::Sprite* black = GameManager::makeBlackSprite();
    addChild(black);
    // The area number read for the music and the page is the player's own only after this call.
    // changeArea(true) then keeps the fort's strength instead of repairing it.
    progress().restoreScene();
    setPageEnable(true);
    setAreaBgm(progress().getNowAreaNumber());
    changeArea(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    eng::TargetedAction::create(black, eng::FadeTo::create(0.5f, 0)),
                                    eng::CallFunc::create([black] {
                                        black->removeFromParent();
                                        AdManager::getInstance()->fieldAdsHidden(false);
                                    })));
    gameData().sendGatScnen(1);
}

// Reached at the end of a live talk, and from resumeTalk() when a restart finds the script already
// read to its end. The flags set here keep a finished story from starting again.
void MainGameScene::continueStory(const std::string& finished)
{
    const int area = progress().getNowAreaNumber();
    if (finished == "txt_tutorial_01") {
        progress().setGameFlag(1, 1);
        // Area 0 is named outright because the script's last pages are read after the move on,
        // when `area` may be the next one. startAreaEvent() then starts the story of the current
        // area if it is still unseen.
        progress().setAreaEventFlag(0, true);
        progress().setGameMode(GameMode::FreePlay);
        startAreaEvent(false);
    } else if (finished == "txt_tutorial_02" || finished == "txt_tutorial_03") {
        // Flag 3 also opens the way to the tutorial raid: checkTutorial() starts it once free play
        // is back and flag 4 is still 0.
        progress().setGameFlag(finished == "txt_tutorial_02" ? 2 : 3, 1);
        finishStory(0);
    } else if (finished == "txt_tutorial_04") {
        progress().setGameFlag(4, 1);
        finishStory(2);
    } else if (finished == "txt_ending") {
        // The second script runs in the mode the ending's pictures left, also when
        // the first one was picked up again after a restart.
        progress().setGameMode(GameMode::EndingSequence);
        gameData().sendGatScnen(7);
        progress().setAreaEventFlag(area, true);
        progress().setAreaClearFlag(area, true);
        // Created here and not through startTalk(), which would pass true to startEvent().
        if (auto* talk = create_func<TalkLayer>::create(std::string("txt_ending2"))) {
            addChild(talk);
            GameBroadcasts::updateAttackButton(false);
            talk->startEvent(false);
        }
    } else if (finished == "txt_ending2") {
        gameData().sendGatScnen(1);
        progress().setGameFlag(5, 1);
        progress().setGameMode(GameMode::FreePlay);
        // Has to run before ClearPopup is stored, since startAreaEvent() turns that mode back into
        // FreePlay.
        startAreaEvent(false);
        openClearPopup(3);
        // Until the popup is closed, so that a restart shows it again.
        progress().setGameMode(GameMode::ClearPopup);
        GameBroadcasts::updateAttackButton(false);
    } else {
        // The stage stories; the first area's has no clear popup of its own.
        progress().setAreaEventFlag(area, true);
        // Shows the area anew with its fort at full strength, now that its story is over.
        changeArea(false);
        finishStory(finished == "txt_stage01" ? 0 : 1);
    }
}

// The story's mode stays for another 0.5 seconds, and during that time checkTutorial() starts
// nothing. With a clear flag the mode goes straight to ClearPopup, so a tutorial step that is due
// waits for the popup as well.
void MainGameScene::finishStory(int clearFlag)
{
    enemyResetEnemy();
    setPageEnable(true);
    gameData().sendGatScnen(1);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this, clearFlag] {
                                        if (clearFlag == 0) {
                                            progress().setGameMode(GameMode::FreePlay);
                                            return;
                                        }
                                        progress().setGameMode(GameMode::ClearPopup);
                                        openClearPopup(clearFlag);
                                    })));
}
