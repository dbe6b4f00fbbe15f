/*
 * Keeps item counts, effect counters and gift flags in the key-value store and reads them back on
 * each call, holding no copy here. An item setter writes, saves and only then signals, so a slot
 * that reads the item back finds the new value stored.
 */
#include "state/Inventory.h"

#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

using namespace savekeys;
using stored::inRange;

Inventory& inventory() { return GameModel::instance().inventory(); }

StorageManager& Inventory::store() { return *StorageManager::getInstance(); }

int Inventory::getItemCount(ItemKind item) const
{
    return inRange(store().loadInt(keys().itemCount(toStored(item))), 0, kMaxItems);
}

void Inventory::setItemCount(ItemKind item, int count)
{
    store().saveInt(keys().itemCount(toStored(item)), count);
    store().save();
    changed_.emit(item);
}

int Inventory::getItemUse(ItemKind item) const
{
    // Only the reading is masked: setItemUse still writes during a replay, so storing a value
    // worked out from this 0 would overwrite the real counter.
    if (progress_.isUserEvent()) return 0;
    return inRange(store().loadInt(keys().itemUse(toStored(item))), 0,
                   item == ItemKind::Guard ? kMaxGuardCharges : kMaxItems);
}

void Inventory::setItemUse(ItemKind item, int value)
{
    store().saveInt(keys().itemUse(toStored(item)), value);
    store().save();
    changed_.emit(item);
}

std::string Inventory::getItemCountStr(ItemKind item) const
{
    TextKey unit = TextKey::NumberUnit1;
    int count = 0;
    switch (item) {
    // The guard shows its remaining charges, the other two the number held.
    case ItemKind::Guard: unit = TextKey::NumberUnit1, count = getItemUse(ItemKind::Guard); break;
    case ItemKind::Boost: unit = TextKey::NumberUnit2, count = getItemCount(ItemKind::Boost); break;
    case ItemKind::RareCall: unit = TextKey::NumberUnit3, count = getItemCount(ItemKind::RareCall); break;
    default: return {};
    }
    const std::string unitText = data_.texts().get(unit);
    if (progress_.isUserEvent()) return "x 0" + unitText;
    return "x " + GameManager::insComma(static_cast<long long>(count)) + unitText;
}

double Inventory::getItemPrice(ItemKind /*item*/, int /*unused*/) const
{
    // Follows the guard charges held now, whatever item is asked for; during a replay that means
    // the price at 0 charges.
    return data_.guardPrice(getItemUse(ItemKind::Guard));
}

bool Inventory::isEventItem(const std::string& key) const { return store().loadBool(key); }
void Inventory::onEventItem(const std::string& key) { store().saveBool(key, true); }
