/*
 * Keeps a counter per advertisement kind in the storage, and in memory a queue of requests served
 * in order of arrival.
 */
#include "state/AdCounters.h"

#include "state/GameModel.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

using namespace savekeys;

AdCounters& adCounters() { return GameModel::instance().adCounters(); }

StorageManager& AdCounters::store() { return *StorageManager::getInstance(); }

// A negative stored value reads as 0, so incAdKey also starts from 0 in that case.
int AdCounters::getAdKey(int kind) const { return std::max(store().loadInt(keys().adKey(kind)), 0); }
void AdCounters::incAdKey(int kind) { setAdKey(kind, stored::grown(getAdKey(kind))); }
void AdCounters::setAdKey(int kind, int value) { store().saveInt(keys().adKey(kind), value); }
void AdCounters::reqAdInter(int kind) { requests_.push_back(kind); }

int AdCounters::getReqAdInter()
{
    if (requests_.empty()) return 0;
    const int kind = requests_.front();
    requests_.pop_front();
    return kind;
}
