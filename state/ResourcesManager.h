#pragma once
// The old single face of the model, kept while callers move to the model's parts
// (state/GameModel.h): every method forwards to the part that holds its value.
// New code asks the part itself (progress(), gameData(), gameTexts(), …).

#include "state/GameModel.h"

#include <string>

// Spelled ResoucesManager before.
class ResourcesManager {
public:
    static ResourcesManager* getInstance();

    // Reads the six data files again from the resource root (tests, tools).
    void loadData();

    // The mask bits and flag values are the progress's.
    using eButtonMask = Progress::eButtonMask;
    using enum Progress::eButtonMask;
    using eGameFlag = Progress::eGameFlag;
    using enum Progress::eGameFlag;

    // ---- Progress: the current area, mode, flags and mask ----
    [[nodiscard]] int getNowAreaNumber() const;
    void setNowAreaNumber(int area);
    [[nodiscard]] GameMode getGameMode() const;
    void setGameMode(GameMode mode);
    [[nodiscard]] int getGameFlag(int flag) const;
    void setGameFlag(int flag, int value);
    void onButtonMask(int bits);
    void offButtonMask(int bits);
    [[nodiscard]] bool isButtonMask(int bits) const;
    void clearButtonMask();
    [[nodiscard]] bool isReview() const;
    [[nodiscard]] int getNowPage() const;
    void setNowPage(int page);

    // ---- Gauges and their time bases (ms since the epoch) ----
    // The gauge accessors were spelled …Gage before (getMotivationGage, …).
    [[nodiscard]] int getMotivationGauge() const;
    void setMotivationGauge(int value);
    [[nodiscard]] int getVitalityGauge() const;
    void setVitalityGauge(int value);
    [[nodiscard]] long long getVitalityTime() const;
    void setVitalityTime(long long ms);
    [[nodiscard]] long long getMotivationTime() const;
    void setMotivationTime(long long ms);
    [[nodiscard]] long long getPeaceTime() const;
    void setPeaceTime(long long ms);

    // ---- Peace ----
    [[nodiscard]] double getPeaceCount() const;
    // Clamped to 0 … 999999999999999.
    void setPeaceCount(double count);
    [[nodiscard]] double getPeaceTotal() const;
    // Adds to the lifetime total, capped at 999999999999999.
    void addPeaceTotal(double amount);
    static constexpr double kPeaceCap = Progress::kPeaceCap;
    static constexpr int kMaxWaitingRares = RareProgress::kMaxWaitingRares;
    static constexpr int kMaxItems = Inventory::kMaxItems;

    // ---- Areas ----
    [[nodiscard]] int getAreaLevel(int area) const;
    void setAreaLevel(int area, int level);
    [[nodiscard]] bool isAreaClear(int area) const;
    void setAreaClearFlag(int area, bool on);
    [[nodiscard]] bool getAreaEventFlag(int area) const;
    void setAreaEventFlag(int area, bool on);
    // The current area's fort, never above that area's maximum.
    [[nodiscard]] double getAreaFortHp() const;
    void setAreaFortHp(double hp);

    // ---- Rare characters ----
    [[nodiscard]] int getSaveRare(int rare) const;
    void incSaveRare(int rare);
    // Never below 0.
    void decSaveRare(int rare);
    [[nodiscard]] int getSaveNormalRare(int rare) const;
    void incSaveNormalRare(int rare);
    void decSaveNormalRare(int rare);
    // Both waiting counters of every rare character to 0.
    void initSaveRare();
    [[nodiscard]] int getRareFind(int rare) const;
    void setRareFind(int rare, int count);
    [[nodiscard]] int getMessRareArea() const;
    void setMessRareArea(int area);
    [[nodiscard]] int getMessRareNumber() const;
    void setMessRareNumber(int rare);

    // ---- Items (the setters save the store at once) ----
    [[nodiscard]] int getItemCount(ItemKind item) const;
    void setItemCount(ItemKind item, int count);
    // 0 during a replayed story scene, so no item effect applies there.
    [[nodiscard]] int getItemUse(ItemKind item) const;
    void setItemUse(ItemKind item, int value);
    // One-time gifts of a talk script; `key` is the whole key ("S669q96P_" + script).
    [[nodiscard]] bool isEventItem(const std::string& key) const;
    void onEventItem(const std::string& key);

    // ---- The enemy and battles ----
    [[nodiscard]] int getEnemyStatus() const;
    void setEnemyStatus(int status);
    [[nodiscard]] long long getEnemyTime() const;
    void setEnemyTime(long long ms);
    [[nodiscard]] long long getEnemyTime2() const;
    void setEnemyTime2(long long ms);
    [[nodiscard]] double getEnemyAttackCount() const;
    void setEnemyAttackCount(double peace);
    [[nodiscard]] double getEnemyAttackCountTotal() const;
    void setEnemyAttackCountTotal(double peace);
    [[nodiscard]] double getAttackInPeace() const;
    void setAttackInPeace(double peace);
    [[nodiscard]] int getAttackTapCount() const;
    void setAttackTapCount(int taps);

    // ---- Statistics counters ----
    [[nodiscard]] int getEnemyIn() const;
    void setEnemyIn(int value);
    void incEnemyIn();
    [[nodiscard]] int getEnemyAttack() const;
    void setEnemyAttack(int value);
    void incEnemyAttack();
    [[nodiscard]] int getEnemyDown() const;
    void setEnemyDown(int value);
    void incEnemyDown();
    [[nodiscard]] int getEnemyProtect() const;
    void setEnemyProtect(int value);
    void incEnemyProtect();
    [[nodiscard]] int getAttackCount() const;
    void setAttackCount(int value);
    void incAttackCount();
    [[nodiscard]] int getSnsCount() const;
    void setSnsCount(int value);
    void incSnsCount();

    // ---- Raid history: a ring of five raids ----
    // Writes one raid (time in s, result 0 suffered / 1 guarded / 2 repelled, damage);
    // a result of -1 only resets the ring's counter.
    void addEnemyHistory(int timeSec, int result, double damage);
    // Row 0 is the oldest of the last five raids; never-written rows give empty texts.
    [[nodiscard]] std::string getMenuEnemyHistory(int row) const;
    [[nodiscard]] std::string getMenuEnemyHistoryDamage(int row) const;
    [[nodiscard]] std::string getMenuEnemyHistoryResult(int row) const;

    // ---- Scene backup around a replayed story scene ----
    void backupScene();
    // Spelled resoreScene before.
    void restoreScene();

    // ---- Foreground and background markers ----
    void onWillEnterForeground();
    void offWillEnterForeground();
    [[nodiscard]] bool isWillEnterForeground() const;
    void onWillEnterBackground();
    void offWillEnterBackground();
    [[nodiscard]] bool isWillEnterBackground() const;

    // ---- Interstitial advertisements ----
    [[nodiscard]] int getAdKey(int kind) const;
    void incAdKey(int kind);
    void setAdKey(int kind, int value);
    // In-memory request queue, oldest first; never saved.
    void reqAdInter(int kind);
    // Removes and returns the oldest request, 0 when there is none.
    int getReqAdInter();

    // ---- Miscellaneous ----
    // The stored factor, at least 1.0.
    [[nodiscard]] double getMagnification() const;
    void setMagnification(double factor);

    // ---- Statistics texts of the status menu ----
    [[nodiscard]] std::string getMenuPeaceBirthday() const;
    [[nodiscard]] std::string getMenuPeaceComp() const;
    [[nodiscard]] std::string getMenuPeaceCount() const;
    [[nodiscard]] std::string getMenuEnemyCount() const;
    [[nodiscard]] std::string getMenuEnemyPeaceCount() const;
    [[nodiscard]] std::string getMenuEnemyAttckCount() const;
    [[nodiscard]] std::string getMenuPrinceCount() const;
    [[nodiscard]] std::string getMenuFortCount() const;
    [[nodiscard]] std::string getMenuSndCount() const;

    // ---- Game data: opening and talk scripts ----
    [[nodiscard]] int getOpeningCount() const;
    [[nodiscard]] std::string getOpeningText(int page) const;
    [[nodiscard]] std::string getOpeningBgm() const;
    [[nodiscard]] int getMessageCount(const std::string& script) const;
    [[nodiscard]] std::string getMessageText(const std::string& script, int row) const;
    [[nodiscard]] std::string getMessageCommand(const std::string& script, int row) const;

    // ---- Game data: areas (0 … 13) and levels (1 … 100) ----
    [[nodiscard]] double getAreaDataSec(int area, int level) const;
    [[nodiscard]] double getAreaDataLvup(int area, int level) const;
    [[nodiscard]] std::string getAreaName(int area) const;
    [[nodiscard]] std::string getStoryName(int area) const;
    [[nodiscard]] int getAreaCostume(int area) const;
    // The fort picture for the remaining strength in percent (01 intact … 03 fallen).
    [[nodiscard]] std::string getAreaFortBg(int area, float percent) const;
    [[nodiscard]] std::string getAreaBalcony(int area) const;
    [[nodiscard]] std::string getAreaBg(int area) const;
    [[nodiscard]] std::string getAreaBgm(int area) const;
    [[nodiscard]] double getAreaFortHpMax(int area) const;

    // ---- Game data: talk characters ----
    [[nodiscard]] std::string getMessageCharaName(const std::string& id) const;
    [[nodiscard]] std::string getMessageCharAnime(const std::string& id, int face) const;
    [[nodiscard]] std::string getMessageCharResouce(const std::string& id) const;
    [[nodiscard]] float getMessageCharScale(const std::string& id) const;

    // ---- Game data: rare characters (1 … 24) ----
    [[nodiscard]] std::string getRareyName(int rare) const;
    [[nodiscard]] int getRareStage(int rare) const;
    [[nodiscard]] int getRareStageLv(int rare) const;
    [[nodiscard]] int getRareDegree(int rare) const;
    [[nodiscard]] std::string getRareDegreeStr(int rare) const;
    [[nodiscard]] float getRareStagePercent(int rare) const;
    [[nodiscard]] float getRareItemPercent(int rare) const;
    [[nodiscard]] int getRareAdd(int rare) const;
    [[nodiscard]] std::string getRareAddStr(int rare) const;
    [[nodiscard]] std::string getRareFindStr(int rare) const;
    [[nodiscard]] int getRareItemNumber(int rare) const;
    [[nodiscard]] int getRareMessageOpen1(int rare) const;
    [[nodiscard]] int getRareMessageOpen2(int rare) const;
    [[nodiscard]] int getRareMessageOpen3(int rare) const;
    // Profile headings and bodies; locked ones read "？？？？" and "<catches needed><text>".
    // Spelled getRareNessage11 … getRareNessage32 before.
    [[nodiscard]] std::string getRareMessage11(int rare) const;
    [[nodiscard]] std::string getRareMessage12(int rare) const;
    [[nodiscard]] std::string getRareMessage21(int rare) const;
    [[nodiscard]] std::string getRareMessage22(int rare) const;
    [[nodiscard]] std::string getRareMessage31(int rare) const;
    [[nodiscard]] std::string getRareMessage32(int rare) const;

    // ---- Game data: items (1 … 3) ----
    [[nodiscard]] std::string getItemName(ItemKind item) const;
    [[nodiscard]] std::string getItemText(ItemKind item) const;
    [[nodiscard]] std::string getItemUseText(ItemKind item) const;
    [[nodiscard]] std::string getItemUse2Text(ItemKind item) const;
    [[nodiscard]] std::string getItemFileName(ItemKind item) const;
    // Price in peace of the next guard charge of item 1 (the second argument is unused).
    [[nodiscard]] double getItemPrice(ItemKind item, int unused) const;
    [[nodiscard]] std::string getItemCountStr(ItemKind item) const;

    // ---- Game data: parameters ----
    [[nodiscard]] double getInitPeaceCount() const;
    [[nodiscard]] int getVitalityGaugeMax() const;
    [[nodiscard]] int getVitalitySec() const;
    [[nodiscard]] int getMotivationUp() const;
    // Milliseconds for the motivation to lose one point at its current band.
    [[nodiscard]] int getMotivationDownSec() const;
    [[nodiscard]] double getEnemyDamageRate() const;
    [[nodiscard]] int getTwAmp() const;
    [[nodiscard]] int getTimeTwAmp() const;
    [[nodiscard]] std::string getReviewUrl() const;
    [[nodiscard]] std::string getReviewActiveUrl() const;

    // ---- Rules: production ----
    [[nodiscard]] double getAreaSecCount(int area) const;
    [[nodiscard]] double getAreaLevelUpCountNextLv(int area) const;
    // Peace per second while playing (read every frame).
    [[nodiscard]] double getCalcSecCount() const;
    // The bonus in percent: motivation band, item 2 and the posting amplification.
    [[nodiscard]] double getCalcSecCount2() const;
    // Peace per second credited for time away.
    [[nodiscard]] double getCalcSecCountBack() const;
    [[nodiscard]] double getBackGroundDiv() const { return ProductionRules::kBackgroundDivisor; }
    [[nodiscard]] int getAreaActivePeaceMax(int area) const;
    [[nodiscard]] std::string getAreaIncidence(int area) const;

    // ---- Rules: social-posting timers (whole seconds) ----
    void initTwitterTime();
    [[nodiscard]] bool isTwitterBonus() const;
    [[nodiscard]] int getTwitterRestTime() const;
    void resetTwitterBonnus();
    [[nodiscard]] bool isTwitterAmp() const;
    void resetTwitterAmp();

    // ---- Rules: raid timings; mode 0 draws at random, 1 the middle, 2 the bound ----
    [[nodiscard]] long long getEnemyUpperTime(int mode) const;
    [[nodiscard]] long long getEnemyDisappearTime(int mode) const;
    [[nodiscard]] long long getEnemyAttackTime(int mode) const;
    // Minutes between raids while the game is closed.
    [[nodiscard]] int getEnemyBackGroundTime(int mode) const;

    // ---- Analytics: screens and events by their number in the table ----
    void sendGatScnen(int screen) const;
    void sendGatEvent(int event) const;

    // ---- Texts ----
    // The line on the fort's state under the battle result.
    [[nodiscard]] std::string getTextPopBattleResultFort() const;
    // Spelled getTextVitalityGaget / getTextEnemyGagetRest before.
    [[nodiscard]] std::string getTextVitalityGauge() const;
    [[nodiscard]] std::string getTextRecoveryGauge() const;
    [[nodiscard]] std::string getTextBonds() const;
    [[nodiscard]] std::string getTextAttackButton() const;
    [[nodiscard]] std::string getTextAreaNotActive() const;
    [[nodiscard]] std::string getTextEnemyGaugeRest() const;
    [[nodiscard]] std::string getTextMenuAreaTitle() const;
    [[nodiscard]] std::string getTextMenuAreaButtonLvup() const;
    [[nodiscard]] std::string getTextMenuAreaButtonShortage() const;
    [[nodiscard]] std::string getTextMenuAreaNotOpen() const;
    [[nodiscard]] std::string getTextPeopleUnit() const;
    [[nodiscard]] std::string getTextNumberOfTimeUnit() const;
    [[nodiscard]] std::string getTextNumberUnit1() const;
    [[nodiscard]] std::string getTextNumberUnit2() const;
    [[nodiscard]] std::string getTextNumberUnit3() const;
    [[nodiscard]] std::string getTextSecUnit() const;
    [[nodiscard]] std::string getTextMenuPopAreLv() const;
    [[nodiscard]] std::string getTextMenuPopRare() const;
    [[nodiscard]] std::string getTextMenuPopAmp() const;
    [[nodiscard]] std::string getTextMenuPoPioneer() const;
    [[nodiscard]] std::string getTextMenuPopButtonLvup() const;
    [[nodiscard]] std::string getTextMenuStoryTitle() const;
    [[nodiscard]] std::string getTextMenuStoryTutorialButton() const;
    [[nodiscard]] std::string getTextMenuStoryRareAllButton() const;
    [[nodiscard]] std::string getTextMenuStoryPopRare() const;
    [[nodiscard]] std::string getTextMenuStoryPopAcquisition() const;
    [[nodiscard]] std::string getTextMenuStoryPopFind() const;
    [[nodiscard]] std::string getTextMenuStoryPopWall() const;
    [[nodiscard]] std::string getTextMenuTitle() const;
    [[nodiscard]] std::string getTextMenuTw() const;
    [[nodiscard]] std::string getTextMenuTw2() const;
    [[nodiscard]] std::string getTextMenuReview() const;
    [[nodiscard]] std::string getTextMenuWallTitle() const;
    [[nodiscard]] std::string getTextMenuStatusTitle() const;
    [[nodiscard]] std::string getTextMenuStatusTotal() const;
    [[nodiscard]] std::string getTextMenuStatusBirthday() const;
    [[nodiscard]] std::string getTextMenuStatusComp() const;
    [[nodiscard]] std::string getTextMenuStatusEnemy() const;
    [[nodiscard]] std::string getTextMenuStatusEnemyAtk() const;
    [[nodiscard]] std::string getTextMenuStatusEnemyDown() const;
    [[nodiscard]] std::string getTextMenuStatusProtect() const;
    [[nodiscard]] std::string getTextMenuStatusAtk() const;
    [[nodiscard]] std::string getTextMenuStatusSns() const;
    [[nodiscard]] std::string getTextMenuEnemyTitle() const;
    [[nodiscard]] std::string getTextItemPopAmp() const;
    [[nodiscard]] std::string getTextItemPopCount() const;
    [[nodiscard]] std::string getTextItemPopCountItem1() const;
    [[nodiscard]] std::string getTextItemPopMessItem1() const;
    [[nodiscard]] std::string getTextItemPopPurchese() const;
    [[nodiscard]] std::string getTextItemPopUse() const;
    [[nodiscard]] std::string getTextPopBattleStart() const;
    [[nodiscard]] std::string getTextPopBattleStartButton() const;
    [[nodiscard]] std::string getTextPopBattleBefor() const;
    [[nodiscard]] std::string getTextPopBattleBeforButton() const;
    [[nodiscard]] std::string getTextPopBattleResultCount() const;
    [[nodiscard]] std::string getTextPopBattleResultTap() const;
    [[nodiscard]] std::string getTextPopBattleResultDamage() const;
    [[nodiscard]] std::string getTextNarration() const;
    [[nodiscard]] std::string getTextStartButton() const;
    [[nodiscard]] std::string getTextPopBattleResultButton() const;
    [[nodiscard]] std::string getTextPopBattleResultButton2() const;
    [[nodiscard]] std::string getTextPopRareFound() const;
    [[nodiscard]] std::string getTextPopRareTw() const;
    [[nodiscard]] std::string getTextPopRareTw2() const;
    [[nodiscard]] std::string getTextPopStageClear() const;
    [[nodiscard]] std::string getTextPopStageClearTw() const;
    [[nodiscard]] std::string getTextPopTutorialClear() const;
    [[nodiscard]] std::string getTextPopTutorialClearTw() const;
    [[nodiscard]] std::string getTextPopEndingClear() const;
    [[nodiscard]] std::string getTextPopEndingClearTw() const;
    [[nodiscard]] std::string getTextMenuReservationTitle() const;
    [[nodiscard]] std::string getTextMenuReservationInfo() const;
    [[nodiscard]] std::string getTextMenuReservationResult() const;
    [[nodiscard]] std::string getTextMenuReservationResultError() const;
    [[nodiscard]] std::string getTwitterText() const;

private:
    ResourcesManager() = default;
};
