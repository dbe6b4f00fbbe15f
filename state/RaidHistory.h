#pragma once
// The last five raids (time, result, peace taken) in a ring of the save, and the
// texts of their rows in the history menu.

#include <string>

class StorageManager;

class RaidHistory {
public:
    // What became of a raid.
    enum Result : int { eSuffered = 0, eGuarded = 1, eRepelled = 2, eResetCounter = -1 };

    // Writes one raid (time in s, result, damage); eResetCounter only resets the ring's counter.
    void addEnemyHistory(int timeSec, int result, double damage);
    // Row 0 is the oldest of the last five raids; never-written rows give empty texts.
    [[nodiscard]] std::string getMenuEnemyHistory(int row) const;
    [[nodiscard]] std::string getMenuEnemyHistoryDamage(int row) const;
    [[nodiscard]] std::string getMenuEnemyHistoryResult(int row) const;

private:
    [[nodiscard]] static StorageManager& store();
    [[nodiscard]] static int slotOfRow(int row);
};

// The raid history of this run.
RaidHistory& raidHistory();
