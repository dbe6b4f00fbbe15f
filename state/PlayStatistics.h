#pragma once
// The counters of the status menu (enemies seen, raids, taps on the enemy, guards,
// battles, posts) and its statistics texts.

#include "state/ModelSignal.h"

#include <string>

class GameData;
class Progress;
class RareProgress;
class StorageManager;

class PlayStatistics {
public:
    PlayStatistics(const Progress& progress, const RareProgress& rares, const GameData& data)
        : progress_(progress), rares_(rares), data_(data)
    {
    }
    PlayStatistics(const PlayStatistics&) = delete;
    PlayStatistics& operator=(const PlayStatistics&) = delete;

    // Told when a counter was written.
    [[nodiscard]] const ModelSignal<>& changed() const { return changed_; }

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
    // Taps on the princess that cheered her and taps on the fort in battle.
    [[nodiscard]] int getTapCount() const;
    void addTaps(int taps);
    // Whole days since the adventure began, the first day counting as one; 0 when the
    // save holds no start before `nowSec`.
    [[nodiscard]] int getDaysPlayed(int nowSec) const;

    // ---- Texts of the status menu ----
    [[nodiscard]] std::string getMenuPeaceBirthday() const;
    [[nodiscard]] std::string getMenuPeaceComp() const;
    [[nodiscard]] std::string getMenuPeaceCount() const;
    [[nodiscard]] std::string getMenuEnemyCount() const;
    [[nodiscard]] std::string getMenuEnemyPeaceCount() const;
    // Spelled getMenuEnemyAttckCount before.
    [[nodiscard]] std::string getMenuEnemyAttackCount() const;
    [[nodiscard]] std::string getMenuPrinceCount() const;
    [[nodiscard]] std::string getMenuFortCount() const;
    // Spelled getMenuSndCount before.
    [[nodiscard]] std::string getMenuSnsCount() const;

private:
    [[nodiscard]] static StorageManager& store();
    [[nodiscard]] std::string countText(const char* key) const;

    const Progress& progress_;
    const RareProgress& rares_;
    const GameData& data_;
    ModelSignal<> changed_;
};

// The statistics of this run.
PlayStatistics& playStatistics();
