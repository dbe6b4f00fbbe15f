#pragma once
// The enemy's raid and the tap battle as saved: the raid's state and its two
// times, the peace taken and not yet subtracted, the raid's total, and the peace
// and taps of the current or last battle.

class StorageManager;

class RaidState {
public:
    // The raid's state: waiting for the next enemy, an enemy on the field, leaving.
    enum Status : int { eWaiting = 0, ePresent = 1, eLeaving = 2 };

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

private:
    [[nodiscard]] static StorageManager& store();
};

// The raid of this run.
RaidState& raidState();
