// The start of a save: the shared sprite sheets, the complete new game on the very
// first start (a folder without any save file), the rebuilding of a map that could
// not be read from a save that can, and the reset of the time bases when play begins
// after the opening.

#include "app/SceneFlow.h"
#include "services/AdManager.h"
#include "state/GameManager.h"
#include "state/ResourcesManager.h"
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

void writeProgressCounters(ResourcesManager& res, long long now)
{
    res.setVitalityTime(now);
    res.setVitalityGauge(res.getVitalityGaugeMax());
    res.setMotivationTime(now);
    res.setMotivationGauge(0);
    res.setPeaceTime(now);
    res.setPeaceCount(res.getInitPeaceCount());
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, res.getInitPeaceCount());
}

void writeCollectionAndAreas(ResourcesManager& res)
{
    res.initSaveRare();
    res.initTwitterTime();
    for (int rare = 1; rare <= kRareCount; ++rare)
        res.setRareFind(rare, 0);
    for (int area = 0; area <= kLastArea; ++area) {
        res.setAreaLevel(area, 1);
        res.setAreaClearFlag(area, false);
        res.setAreaEventFlag(area, false);
    }
    for (ItemKind item : kItemKinds)
        res.setItemCount(item, 0);
    for (ItemKind item : kItemKinds)
        res.setItemUse(item, 0);
}

void writeEnemyAndStatistics(ResourcesManager& res, long long now)
{
    res.setEnemyTime(now);
    res.setEnemyStatus(0);
    res.setEnemyAttackCount(0.0);
    res.setEnemyAttackCountTotal(0.0);
    res.setAreaFortHp(res.getAreaFortHpMax(1));
    for (int flag = 0; flag < kGameFlagCount; ++flag)
        res.setGameFlag(flag, 0);
    res.setGameMode(GameMode::NewGame);
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, GameManager::nowTimeSec());
    res.setEnemyIn(0);
    res.setEnemyAttack(0);
    res.setEnemyDown(0);
    res.setEnemyProtect(0);
    res.setAttackCount(0);
    res.setSnsCount(0);
    // The history shows its five newest rows; the last seed marks "no raid yet".
    for (int i = 0; i < kSeededHistoryEntries; ++i)
        res.addEnemyHistory(0, 0, 0.0);
    res.addEnemyHistory(0, -1, 0.0);
}

// The very first start, written in a fixed order (one time base for everything).
void writeNewGameValues()
{
    auto& res = *ResourcesManager::getInstance();
    auto* store = StorageManager::getInstance();
    const long long now = GameManager::getTime();

    store->saveBool(savekeys::kSaveInitialised, true);
    res.setNowAreaNumber(0);
    SceneFlow::setNextScene(SceneFlow::kSceneOpening);
    res.setGameMode(GameMode::FreePlay);
    res.clearButtonMask();
    writeProgressCounters(res, now);
    writeCollectionAndAreas(res);
    writeEnemyAndStatistics(res, now);
    res.setMagnification(1.0);
    res.offWillEnterForeground();
    res.offWillEnterBackground();
}

void writeNewGame()
{
    writeNewGameValues();
    ResourcesManager::getInstance()->sendGatEvent(kGatNewSave);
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
        ResourcesManager::getInstance()->setGameFlag(0, 1);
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
        ResourcesManager::getInstance()->sendGatEvent(kGatSaveFound);
    }
    AdManager::getInstance()->initAd();
}

void SceneFlow::resetGame()
{
    auto& res = *ResourcesManager::getInstance();
    const long long now = GameManager::getTime();
    res.setVitalityTime(now);
    res.setVitalityGauge(res.getVitalityGaugeMax());
    res.setMotivationTime(now);
    res.setMotivationGauge(0);
    res.setPeaceTime(now);
    res.setEnemyTime(now);
    res.setEnemyStatus(0);
    res.setEnemyAttackCount(0.0);
    res.setEnemyAttackCountTotal(0.0);
    res.setPeaceCount(res.getInitPeaceCount());
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, res.getInitPeaceCount());
}
