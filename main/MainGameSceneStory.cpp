// Which story or tutorial step the main scene starts, and when.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "main/MainGameScene.h"
#include "main/StatusLayer.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/TalkCheckpoint.h"
#include "story/TalkResume.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

#include <cstdio>

namespace {

// Two digits with a leading zero: area 3 gives "txt_stage03", area 12 gives "txt_stage12".
// resumeClearPopup() matches on this prefix and on "txt_stage01", so the format and those tests
// must change together.
std::string stageScript(int area)
{
    char name[32];
    std::snprintf(name, sizeof name, "txt_stage%02d", area);
    return name;
}

void closeAllPopups() { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kCloseAll); }

} // namespace

// At most one step starts per call, tested in the order peace, area level, raid. The first two
// leave FreePlay before their talk is added, so the next call returns at the first test and cannot
// start the same talk again. The flags 2, 3 and 4 are set in continueStory() when the talk has
// ended.
void MainGameScene::checkTutorial()
{
    if (progress().getGameMode() != GameMode::FreePlay || !progress().getAreaEventFlag(progress().getNowAreaNumber()))
        return;
    if (progress().getGameFlag(2) == 0 &&
        progress().getPeaceCount() >= productionRules().getAreaLevelUpCountNextLv(1)) {
        gameData().sendGatScnen(6);
        setPageEnable(false);
        closeAllPopups();
        progress().setGameMode(GameMode::Tutorial2);
        startTalk("txt_tutorial_02");
    } else if (progress().getGameFlag(3) == 0 && progress().getAreaLevel(1) >= 5) {
        closeAllPopups();
        gameData().sendGatScnen(6);
        setPageEnable(false);
        progress().setGameMode(GameMode::Tutorial3);
        startTalk("txt_tutorial_03");
    } else if (progress().getGameFlag(3) == 1 && progress().getGameFlag(4) == 0 && getChildByTag(kRaidTag)) {
        // The scripted first raid leaves free play, so this happens once.
        setPageEnable(false);
        gameData().sendGatScnen(6);
        enemyEventStart();
    }
}

// Both the replayed scene and the live one pass through here, so a replay is put back first: the
// mode, area and flag read below must be those of the player's own progress.
void MainGameScene::startAreaEvent(bool resume)
{
    StatusLayer* status = getStatusLayer();
    if (GameManager::isUserEvent()) {
        progress().restoreScene();
        changeArea(true);
    }
    if (status) status->updateArea();
    const GameMode mode = progress().getGameMode();
    const int area = progress().getNowAreaNumber();
    const bool eventSeen = progress().getAreaEventFlag(area);
    // The local `mode` keeps ClearPopup although the stored mode becomes FreePlay, so
    // resumeStoredMode() can still open the popup again. Without `resume` the popup is dropped.
    if (mode == GameMode::ClearPopup) progress().setGameMode(GameMode::FreePlay);

    progress().offButtonMask(Progress::eMaskAll);
    setAreaBgm(area);
    // An area whose story is still unseen keeps the player on its page; finishStory() allows
    // paging again.
    setPageEnable(eventSeen);
    if (status) status->updateArea();
    enemyUpdateEnemy();

    if (resume) {
        // True means a layer, talk or raid was already started; going on to startDueStory() could
        // put a second one on top of it.
        if (resumeStoredMode(mode, area)) return;
        // Nothing to pick up again: back to free play.
        progress().setGameMode(GameMode::FreePlay);
    }
    startDueStory(area, eventSeen);
}

// Returns true when the screen was taken up again, false when the caller should fall back to free
// play. The range test below relies on the order of the enum: a mode placed between Tutorial1 and
// Tutorial4 would hide the ads too.
bool MainGameScene::resumeStoredMode(GameMode mode, int area)
{
    static constexpr const char* kTutorials[] = {"txt_tutorial_02", "txt_tutorial_03", "txt_tutorial_04"};
    // What comes back covers the field; only the tutorial raid leaves the ads up.
    if (mode == GameMode::StageStory || mode == GameMode::BattleResult || mode == GameMode::EndingStory ||
        (mode >= GameMode::Tutorial1 && mode <= GameMode::Tutorial4) || mode == GameMode::EndingSequence) {
        AdManager::getInstance()->bannerAdHidden(true);
        AdManager::getInstance()->wallAdHidden(true);
    }
    switch (mode) {
    case GameMode::Battle:
        // A battle cut off after its fort fell (its last save came before the result
        // was confirmed): the result it did not get to show, so the area can be left.
        if (area == 0 || progress().getAreaFortHp() > 0) return false;
        addBattleResult();
        return true;
    case GameMode::BattleResult: addBattleResult(); return true;
    case GameMode::Tutorial1:
        gameData().sendGatScnen(6);
        // The forest's field, also for the last pages, read after the move on.
        addEventArea(0);
        setPageEnable(false);
        resumeTalk("txt_tutorial_01", 1);
        return true;
    case GameMode::Tutorial2:
    case GameMode::Tutorial3:
    case GameMode::Tutorial4:
        gameData().sendGatScnen(6);
        setPageEnable(false);
        // Tutorial2 to Tutorial4 must keep consecutive stored values in the order of the table:
        // Tutorial3 gives index 1 and so "txt_tutorial_03".
        resumeTalk(kTutorials[toStored(mode) - toStored(GameMode::Tutorial2)]);
        return true;
    case GameMode::StageStory:
        gameData().sendGatScnen(6);
        resumeTalk(stageScript(area));
        return true;
    case GameMode::EndingStory:
    case GameMode::EndingSequence: resumeEnding(mode); return true;
    case GameMode::TutorialRaid:
        gameData().sendGatScnen(6);
        enemyEventStart();
        return true;
    case GameMode::ClearPopup: return resumeClearPopup();
    default: return false;
    }
}

// The checkpoint outweighs the mode. With "txt_ending" saved, even EndingSequence goes back to the
// first script and to the mode EndingStory. With neither script saved, EndingStory takes the first
// and EndingSequence the second.
void MainGameScene::resumeEnding(GameMode mode)
{
    gameData().sendGatScnen(7);
    // The ending's two scripts: the first (its mode, and the sequence's while its
    // pictures show) and the second; the checkpoint says which one was under way.
    const auto saved = TalkCheckpoint::load();
    const bool savedFirst = saved && saved->script == "txt_ending";
    const bool savedSecond = saved && saved->script == "txt_ending2";
    const bool inFirstScript = savedFirst || (mode == GameMode::EndingStory && !savedSecond);
    if (inFirstScript) {
        addEventArea(13);
        progress().setGameMode(GameMode::EndingStory);
    }
    resumeTalk(inFirstScript ? "txt_ending" : "txt_ending2");
}

// A checkpoint of another script counts as row 0. If a script has 20 rows, row 19 is shown again,
// while row 20 means that it was read to its end.
void MainGameScene::resumeTalk(const std::string& script, int argument)
{
    const auto saved = TalkCheckpoint::load();
    const int row = talkresume::rowToResume(script, saved && saved->script == script ? saved->row : 0);
    const int rows = gameData().getMessageCount(script);
    // A count of 0 must not pass for a finished script, or its story would be marked as seen
    // without being shown.
    if (rows > 0 && row >= rows) {
        // The same clearing that onTalkFinished() does, needed here because the callers may have
        // added the event area before asking for the talk.
        removeEventArea();
        continueStory(script);
        return;
    }
    if (script == "txt_tutorial_04") enemyPlaceForTalk(talkresume::needsTutorialWolf(script, row));
    startTalk(script, argument, row);
}

// The popup is not stored itself but derived from the last script in the checkpoint: "txt_stage05"
// gives 1, "txt_tutorial_04" gives 2, "txt_ending2" gives 3. A script without a popup, such as
// "txt_stage01", gives false and the game returns to free play.
bool MainGameScene::resumeClearPopup()
{
    const auto saved = TalkCheckpoint::load();
    if (!saved) return false;
    int clearFlag = 0;
    if (saved->script == "txt_tutorial_04") clearFlag = 2;
    if (saved->script == "txt_ending2") clearFlag = 3;
    if (saved->script.starts_with("txt_stage") && saved->script != "txt_stage01") clearFlag = 1;
    if (clearFlag == 0) return false;
    openClearPopup(clearFlag);
    // startAreaEvent() has just stored FreePlay; the mode is put back so that another restart
    // finds the popup still due.
    progress().setGameMode(GameMode::ClearPopup);
    return true;
}

// The mode is stored before each unseen story starts, since resumeStoredMode() picks the script
// from it after a restart. An area already seen starts nothing, apart from area 13 with the
// ending's second script.
void MainGameScene::startDueStory(int area, bool eventSeen)
{
    if (eventSeen) {
        if (area == 13) {
            gameData().sendGatScnen(7);
            startTalk("txt_ending2");
            GameBroadcasts::updateAttackButton(false);
        }
        return;
    }
    if (area == 0) {
        gameData().sendGatScnen(6);
        addEventArea(0);
        progress().setGameMode(GameMode::Tutorial1);
        startTalk("txt_tutorial_01", 1);
    } else if (area == 13) {
        gameData().sendGatScnen(7);
        addEventArea(13);
        progress().setGameMode(GameMode::EndingStory);
        startTalk("txt_ending");
    } else {
        gameData().sendGatScnen(6);
        progress().setGameMode(GameMode::StageStory);
        startTalk(stageScript(area));
    }
}
