#pragma once
// The player's place in the game, read and written straight through the store (so
// a value set by one screen is seen at once by every other): the current area and
// page, the game mode, flags and button mask, the two gauges and their time bases,
// peace, the areas' levels and flags, the current fort, the scene backup around a
// replayed story, and the foreground and background markers.

#include "state/GameMode.h"
#include "state/GameNumbers.h"
#include "state/ModelSignal.h"

#include <string>

class GameData;
class StorageManager;

class Progress {
public:
    explicit Progress(const GameData& data) : data_(data) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Bits of the button mask: a set bit blocks that control.
    enum eButtonMask : int {
        eMaskGauges = 0x1,
        eMaskHome = 0x2,
        eMaskArea = 0x4,
        eMaskBook = 0x8,
        eMaskMenu = 0x10,
        eMaskFifth = 0x20,
        eMaskPrincess = 0x40,
        eMaskEnemy = 0x80,
        eMaskRare = 0x100,
        eMaskPrince = 0x200,
        eMaskAttack = 0x400,
        eMaskLevelUp = 0x800,
        eMaskClose = 0x1000,
        eMaskItem1 = 0x2000,
        eMaskItem2 = 0x4000,
        eMaskItem3 = 0x8000,
        eMaskItemUse = 0x10000,
        eMaskLevelUpButton = 0x40000,
        eMaskItemClose = 0x80000,
        eMaskAll = 0x7fffffff,
    };
    // The value of one game flag.
    enum eGameFlag : int { eGameFlagOff = 0, eGameFlagOn = 1 };

    static constexpr double kPeaceCap = 999999999999999.0;

    // What the setters tell, with the value as it now reads.
    struct Changes {
        ModelSignal<double> peace;
        ModelSignal<double> peaceTotal;
        ModelSignal<int> motivation;
        ModelSignal<int> vitality;
        ModelSignal<AreaNumber, int> level; // the area and its new level
    };
    [[nodiscard]] const Changes& changes() const { return changes_; }

    // ---- The current area, mode, flags and mask ----
    [[nodiscard]] AreaNumber getNowAreaNumber() const;
    void setNowAreaNumber(AreaNumber area);
    [[nodiscard]] GameMode getGameMode() const;
    void setGameMode(GameMode mode);
    // A story scene replayed from the story menu (mode 13 or 14).
    [[nodiscard]] bool isUserEvent() const { return isReplayMode(getGameMode()); }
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
    // Never above the data's maximum.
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
    // Clamped to 0 … kPeaceCap.
    void setPeaceCount(double count);
    // The lifetime total, never below the peace held.
    [[nodiscard]] double getPeaceTotal() const;
    // Adds to the lifetime total, capped at kPeaceCap.
    void addPeaceTotal(double amount);

    // ---- Areas ----
    [[nodiscard]] int getAreaLevel(AreaNumber area) const;
    void setAreaLevel(AreaNumber area, int level);
    [[nodiscard]] bool isAreaClear(AreaNumber area) const;
    void setAreaClearFlag(AreaNumber area, bool on);
    [[nodiscard]] bool getAreaEventFlag(AreaNumber area) const;
    void setAreaEventFlag(AreaNumber area, bool on);
    // The current area's fort, never above that area's maximum.
    [[nodiscard]] double getAreaFortHp() const;
    void setAreaFortHp(double hp);
    // The line on the fort's state under the battle result.
    [[nodiscard]] std::string getTextPopBattleResultFort() const;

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

    // ---- Miscellaneous ----
    // The stored factor, at least 1.0.
    [[nodiscard]] double getMagnification() const;
    void setMagnification(double factor);

private:
    [[nodiscard]] static StorageManager& store();

    const GameData& data_;
    Changes changes_;
};

// The progress of this run.
Progress& progress();
