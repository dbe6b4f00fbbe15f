// The start of a save: the shared sprite sheets, the complete new game on the very
// first start (a folder without any save file), the rebuilding of a map that could
// not be read from a save that can, and the reset of the time bases when play begins
// after the opening.

#include "app/SceneFlow.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameMode.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RaidState.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "widgets/TextureManager.h"

namespace {

// Loaded once at start and kept for the whole run.
constexpr const char* kCommonSheets[] = {
    "Images/tex_ui_main.plist",
    "Images/tex_ui_other.plist",
    "Images/character/tex_enemy_01.plist",
    "Images/character/tex_guard_01.plist",
    "Images/character/tex_chara_peace.plist",
    "Images/character/tex_chara_peace_s.plist",
    "Images/character/tex_chara_collect.plist",
};

// Analytics event rows.
constexpr int kGatNewSave = 1;
constexpr int kGatSaveFound = 2;

constexpr int kLastArea = 13;
constexpr int kRareCount = 24;
constexpr int kGameFlagCount = 16;
constexpr int kSeededHistoryEntries = 6;

void writeProgressCounters(long long now)
{
    progress().setVitalityTime(now);
    progress().setVitalityGauge(gameData().getVitalityGaugeMax());
    progress().setMotivationTime(now);
    progress().setMotivationGauge(0);
    progress().setPeaceTime(now);
    progress().setPeaceCount(gameData().getInitPeaceCount());
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, gameData().getInitPeaceCount());
}

void writeCollectionAndAreas()
{
    rareProgress().initSaveRare();
    postingTimers().initTwitterTime();
    for (int rare = 1; rare <= kRareCount; ++rare)
        rareProgress().setRareFind(rare, 0);
    for (int area = 0; area <= kLastArea; ++area) {
        progress().setAreaLevel(area, 1);
        progress().setAreaClearFlag(area, false);
        progress().setAreaEventFlag(area, false);
    }
    for (ItemKind item : kItemKinds)
        inventory().setItemCount(item, 0);
    for (ItemKind item : kItemKinds)
        inventory().setItemUse(item, 0);
}

void writeEnemyAndStatistics(long long now)
{
    raidState().setEnemyTime(now);
    raidState().setEnemyStatus(0);
    raidState().setEnemyAttackCount(0.0);
    raidState().setEnemyAttackCountTotal(0.0);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(1));
    for (int flag = 0; flag < kGameFlagCount; ++flag)
        progress().setGameFlag(flag, 0);
    progress().setGameMode(GameMode::NewGame);
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, GameManager::nowTimeSec());
    playStatistics().setEnemyIn(0);
    playStatistics().setEnemyAttack(0);
    playStatistics().setEnemyDown(0);
    playStatistics().setEnemyProtect(0);
    playStatistics().setAttackCount(0);
    playStatistics().setSnsCount(0);
    // The history shows its five newest rows; the last seed marks "no raid yet".
    for (int i = 0; i < kSeededHistoryEntries; ++i)
        raidHistory().addEnemyHistory(0, 0, 0.0);
    raidHistory().addEnemyHistory(0, -1, 0.0);
}

// The very first start, written in a fixed order (one time base for everything).
void writeNewGameValues()
{
    auto* store = StorageManager::getInstance();
    const long long now = GameManager::getTime();

    store->saveBool(savekeys::kSaveInitialised, true);
    progress().setNowAreaNumber(0);
    SceneFlow::setNextScene(SceneFlow::kSceneOpening);
    progress().setGameMode(GameMode::FreePlay);
    progress().clearButtonMask();
    writeProgressCounters(now);
    writeCollectionAndAreas();
    writeEnemyAndStatistics(now);
    progress().setMagnification(1.0);
    progress().offWillEnterForeground();
    progress().offWillEnterBackground();
}

void writeNewGame()
{
    writeNewGameValues();
    gameData().sendGatEvent(kGatNewSave);
}

// Maps of a started save that could not be read get their new-game values; the
// others keep everything. A save is never started over: the opening, whose end
// resets the peace, is not played again.
void rebuildLostMaps(StorageManager& store, unsigned lost)
{
    store.rebuildMaps(lost, [lost] {
        writeNewGameValues();
        if (!(lost & StorageManager::kIntMap)) return;
        SceneFlow::setNextScene(SceneFlow::kSceneMainGame);
        progress().setGameFlag(0, 1);
    });
}

} // namespace

void SceneFlow::loadCommonSheets()
{
    for (const char* sheet : kCommonSheets)
        TextureManager::getInstance()->addTexture(sheet);
}

void SceneFlow::startNewGame() { writeNewGame(); }

void SceneFlow::initGame()
{
    loadCommonSheets();

    auto* store = StorageManager::getInstance();
    const auto& found = store->getLoadReport();
    const bool started = store->loadBool(savekeys::kSaveInitialised);
    if (!started && (!found.heldSave || found.lost == StorageManager::kAllMaps)) {
        // Nothing of a save could be read: a new game overwrites nothing good (the
        // damaged files were moved aside), and the player is told where they are.
        writeNewGame();
        if (found.heldSave) store->noteStartedOver();
    } else {
        if (found.lost) rebuildLostMaps(*store, found.lost);
        gameData().sendGatEvent(kGatSaveFound);
    }
    AdManager::getInstance()->initAd();
}

void SceneFlow::resetGame()
{
    const long long now = GameManager::getTime();
    progress().setVitalityTime(now);
    progress().setVitalityGauge(gameData().getVitalityGaugeMax());
    progress().setMotivationTime(now);
    progress().setMotivationGauge(0);
    progress().setPeaceTime(now);
    raidState().setEnemyTime(now);
    raidState().setEnemyStatus(0);
    raidState().setEnemyAttackCount(0.0);
    raidState().setEnemyAttackCountTotal(0.0);
    progress().setPeaceCount(gameData().getInitPeaceCount());
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, gameData().getInitPeaceCount());
}
