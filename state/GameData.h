#pragma once
// The game data of the six tables under lists/, read-only after loading: the
// opening and the talk scripts, the areas and their forts, the talk and rare
// characters, the items, the game parameters and the analytics names. Every
// getter looks a record up by fixed keys and converts it (adds a file extension,
// picks a row by level); a missing entry reads as an empty text or zero.

#include "state/GameDataTables.h"
#include "state/GameNumbers.h"
#include "state/GameTexts.h"

#include <string>

class GameData {
public:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Reads the six files from the resource root.
    void load();
    [[nodiscard]] const GameDataTables& tables() const { return tables_; }
    [[nodiscard]] const GameTexts& texts() const { return texts_; }

    // ---- Opening and talk scripts ----
    [[nodiscard]] int getOpeningCount() const;
    [[nodiscard]] std::string getOpeningText(int page) const;
    [[nodiscard]] std::string getOpeningBgm() const;
    [[nodiscard]] int getMessageCount(const std::string& script) const;
    [[nodiscard]] std::string getMessageText(const std::string& script, int row) const;
    [[nodiscard]] std::string getMessageCommand(const std::string& script, int row) const;

    // ---- Areas (0 … 13) and levels (1 … 100) ----
    [[nodiscard]] double getAreaDataSec(AreaNumber area, int level) const;
    [[nodiscard]] double getAreaDataLvup(AreaNumber area, int level) const;
    [[nodiscard]] std::string getAreaName(AreaNumber area) const;
    [[nodiscard]] std::string getStoryName(AreaNumber area) const;
    [[nodiscard]] int getAreaCostume(AreaNumber area) const;
    // The fort picture for the remaining strength in percent (01 intact … 03 fallen).
    [[nodiscard]] std::string getAreaFortBg(AreaNumber area, float percent) const;
    [[nodiscard]] std::string getAreaBalcony(AreaNumber area) const;
    [[nodiscard]] std::string getAreaBg(AreaNumber area) const;
    [[nodiscard]] std::string getAreaBgm(AreaNumber area) const;
    [[nodiscard]] double getAreaFortHpMax(AreaNumber area) const;
    // A fixed peace count for the field of the area, 0 when the level decides.
    [[nodiscard]] int getAreaFixedPeace(AreaNumber area) const;

    // ---- Talk characters ----
    [[nodiscard]] std::string getMessageCharaName(const std::string& id) const;
    [[nodiscard]] std::string getMessageCharAnime(const std::string& id, int face) const;
    // Spelled getMessageCharResouce before.
    [[nodiscard]] std::string getMessageCharResource(const std::string& id) const;
    [[nodiscard]] float getMessageCharScale(const std::string& id) const;

    // ---- Rare characters (1 … 24) ----
    // Spelled getRareyName before.
    [[nodiscard]] std::string getRareName(int rare) const;
    [[nodiscard]] int getRareStage(int rare) const;
    [[nodiscard]] int getRareStageLv(int rare) const;
    [[nodiscard]] int getRareDegree(int rare) const;
    [[nodiscard]] std::string getRareDegreeStr(int rare) const;
    [[nodiscard]] float getRareStagePercent(int rare) const;
    [[nodiscard]] float getRareItemPercent(int rare) const;
    [[nodiscard]] int getRareAdd(int rare) const;
    [[nodiscard]] std::string getRareAddStr(int rare) const;
    [[nodiscard]] int getRareItemNumber(int rare) const;
    [[nodiscard]] int getRareMessageOpen1(int rare) const;
    [[nodiscard]] int getRareMessageOpen2(int rare) const;
    [[nodiscard]] int getRareMessageOpen3(int rare) const;
    // A profile text of the record ("mes1_1" … "mes3_2") and the catches that open it.
    [[nodiscard]] std::string rareText(int rare, const char* key) const;
    [[nodiscard]] int rareCatchesToOpen(int rare, const char* open) const;

    // ---- Items (1 … 3) ----
    [[nodiscard]] std::string getItemName(ItemKind item) const;
    [[nodiscard]] std::string getItemText(ItemKind item) const;
    [[nodiscard]] std::string getItemUseText(ItemKind item) const;
    [[nodiscard]] std::string getItemUse2Text(ItemKind item) const;
    [[nodiscard]] std::string getItemFileName(ItemKind item) const;
    // Price in peace of a guard charge when `chargesHeld` are held.
    [[nodiscard]] double guardPrice(int chargesHeld) const;

    // ---- Parameters ----
    [[nodiscard]] double getInitPeaceCount() const;
    [[nodiscard]] int getVitalityGaugeMax() const;
    [[nodiscard]] int getVitalitySec() const;
    [[nodiscard]] int getMotivationUp() const;
    [[nodiscard]] double getEnemyDamageRate() const;
    [[nodiscard]] int getTwAmp() const;
    [[nodiscard]] int getTimeTwAmp() const;
    // Minutes until the posting bonus can be earned again.
    [[nodiscard]] int postingBonusPauseMinutes() const;
    [[nodiscard]] std::string getReviewUrl() const;
    [[nodiscard]] std::string getReviewActiveUrl() const;
    // The motivation bands of the "game" table, one entry per hundred points.
    [[nodiscard]] int motivationBonusPercent(int motivation) const;
    // Hundredths of a second per point of motivation lost, at that motivation.
    [[nodiscard]] int motivationDownHundredths(int motivation) const;

    // ---- Raid timings; mode 0 draws at random, 1 the middle, 2 the bound ----
    [[nodiscard]] long long getEnemyUpperTime(int mode) const;
    [[nodiscard]] long long getEnemyDisappearTime(int mode) const;
    [[nodiscard]] long long getEnemyAttackTime(int mode) const;
    // Minutes between raids while the game is closed.
    [[nodiscard]] int getEnemyBackGroundTime(int mode) const;

    // ---- Analytics: screens and events by their number in the table ----
    void sendGatScnen(int screen) const;
    void sendGatEvent(int event) const;

    // "min-max" of a raid-timing parameter, in seconds (minutes for the away raids).
    struct Bounds {
        int min = 0;
        int max = 0;
    };

private:
    [[nodiscard]] std::string itemText(ItemKind item, const char* key) const;

    // The raid timings are read on every raid of a settlement, so they are parsed
    // once when the tables load.
    struct RaidTimings {
        Bounds appear;
        Bounds disappear;
        Bounds attack;
        Bounds awayInterval;
    };

    GameDataTables tables_;
    GameTexts texts_{tables_};
    RaidTimings raidTimings_;
};

// The game data of this run, loaded on first use.
const GameData& gameData();
// Its texts.
const GameTexts& gameTexts();
