#pragma once
// The one model of the game: the game data, and the player's progress in the
// parts that each hold one kind of it, with the production rules over both.
// Created on first use (which loads the data) and kept for the life of the process.
// Callers reach a part through its own accessor (progress(), gameData(), …), so
// they include only what they use.

#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RaidState.h"
#include "state/RareProgress.h"

class GameModel {
public:
    static GameModel& instance();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // Reads the six data files again from the resource root (tests, tools).
    void loadData();

    [[nodiscard]] const GameData& data() const { return data_; }
    [[nodiscard]] Progress& progress() { return progress_; }
    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] RareProgress& rareProgress() { return rares_; }
    [[nodiscard]] Inventory& inventory() { return inventory_; }
    [[nodiscard]] RaidState& raidState() { return raid_; }
    [[nodiscard]] PlayStatistics& playStatistics() { return statistics_; }
    [[nodiscard]] RaidHistory& raidHistory() { return history_; }
    [[nodiscard]] AdCounters& adCounters() { return ads_; }
    [[nodiscard]] PostingTimers& postingTimers() { return posting_; }
    [[nodiscard]] const ProductionRules& productionRules() const { return production_; }

private:
    GameModel();

    GameData data_;
    Progress progress_{data_};
    RareProgress rares_{data_};
    Inventory inventory_{progress_, data_};
    RaidState raid_;
    PlayStatistics statistics_{progress_, rares_, data_};
    RaidHistory history_;
    AdCounters ads_;
    PostingTimers posting_{data_};
    ProductionRules production_{progress_, inventory_, posting_, data_};
};

// Reads the six data files again (tests, tools).
void reloadGameData();
