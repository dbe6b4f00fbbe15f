#pragma once
// The player's items: how many of each kind are held, their effect counters (the
// guard's charges, the boosts used), the one-time gifts of the talk scripts, and
// the price of the next guard charge. The setters save the store at once.

#include "state/GameNumbers.h"
#include "state/ModelSignal.h"

#include <string>

class GameData;
class Progress;
class StorageManager;

class Inventory {
public:
    Inventory(const Progress& progress, const GameData& data) : progress_(progress), data_(data) {}
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Item counts and uses read from a save never exceed this.
    static constexpr int kMaxItems = 999999;
    static constexpr int kMaxGuardCharges = 10;

    [[nodiscard]] int getItemCount(ItemKind item) const;
    void setItemCount(ItemKind item, int count);
    // 0 during a replayed story scene, so no item effect applies there.
    [[nodiscard]] int getItemUse(ItemKind item) const;
    void setItemUse(ItemKind item, int value);
    // "x <count><unit>" of the status menu's item list; "x 0" during a replay.
    [[nodiscard]] std::string getItemCountStr(ItemKind item) const;
    // Price in peace of the next guard charge (item 1; the arguments are unused).
    [[nodiscard]] double getItemPrice(ItemKind item, int unused) const;

    // Told when the count or the effect counter of an item was written.
    [[nodiscard]] const ModelSignal<ItemKind>& changed() const { return changed_; }

    // One-time gifts of a talk script; `key` is the whole key ("S669q96P_" + script).
    [[nodiscard]] bool isEventItem(const std::string& key) const;
    void onEventItem(const std::string& key);

private:
    [[nodiscard]] static StorageManager& store();

    const Progress& progress_;
    const GameData& data_;
    ModelSignal<ItemKind> changed_;
};

// The items of this run.
Inventory& inventory();
