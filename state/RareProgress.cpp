/*
 * Keeps each rare character's counters in the saved store and builds the texts that depend on
 * them. Getters load from StorageManager on each call and pass the number through inRange, while
 * setters write straight back, so no counter is cached in the object. Increments and decrements of
 * the waiting callers start from the bounded getter, not from the raw saved number. For the
 * profile texts, the saved catch count decides between the text from the game data and a locked
 * placeholder.
 */
#include "state/RareProgress.h"

#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/GameNumbers.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

using namespace savekeys;
using stored::inRange;

namespace {

// Bound applied when a catch count is read; setRareFind stores the number it is given.
constexpr int kMaxCatches = 9999;
// Rare numbers start at 1, so loops run from 1 to 24 inclusive; 0 is an extra value that
// getMessRareNumber admits.
constexpr int kRareCount = 24;

} // namespace

RareProgress& rareProgress() { return GameModel::instance().rareProgress(); }

StorageManager& RareProgress::store() { return *StorageManager::getInstance(); }

int RareProgress::getSaveRare(int rare) const
{
    return inRange(store().loadInt(keys().saveRare(rare)), 0, kMaxWaitingRares);
}

void RareProgress::incSaveRare(int rare)
{
    // With 49 waiting this saves 50, and with 50 it saves 50 again.
    store().saveInt(keys().saveRare(rare), std::min(getSaveRare(rare) + 1, kMaxWaitingRares));
}

void RareProgress::decSaveRare(int rare) { store().saveInt(keys().saveRare(rare), std::max(getSaveRare(rare) - 1, 0)); }
int RareProgress::getSaveNormalRare(int rare) const
{
    return inRange(store().loadInt(keys().saveNormalRare(rare)), 0, 1);
}
// A flag rather than a count: a second call still leaves 1, and one decSaveNormalRare clears it.
void RareProgress::incSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 1); }
void RareProgress::decSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 0); }

void RareProgress::initSaveRare()
{
    for (int rare = 1; rare <= kRareCount; ++rare) {
        store().saveInt(keys().saveRare(rare), 0);
        store().saveInt(keys().saveNormalRare(rare), 0);
    }
}

int RareProgress::getRareFind(int rare) const
{
    return inRange(store().loadInt(keys().rareFind(rare)), 0, kMaxCatches);
}
void RareProgress::setRareFind(int rare, int count) { store().saveInt(keys().rareFind(rare), count); }

std::string RareProgress::getRareFindStr(int rare) const
{
    return GameManager::insComma(std::to_string(getRareFind(rare))) + data_.texts().get(TextKey::NumberOfTimeUnit);
}

int RareProgress::caughtKinds() const
{
    int caught = 0;
    for (int rare = 1; rare <= kRareCount; ++rare)
        caught += getRareFind(rare) != 0 ? 1 : 0;
    return caught;
}

int RareProgress::getMessRareArea() const { return inRange(store().loadInt(kMessRareArea), 0, kLastArea); }
void RareProgress::setMessRareArea(int area) { store().saveInt(kMessRareArea, area); }
int RareProgress::getMessRareNumber() const { return inRange(store().loadInt(kMessRareNumber), 0, kRareCount); }
void RareProgress::setMessRareNumber(int rare) { store().saveInt(kMessRareNumber, rare); }

std::string RareProgress::profileHeading(int rare, const char* open, const char* heading) const
{
    // With 3 catches needed, 2 give the placeholder and 3 open the text. profileBody makes the
    // same test, so a heading and body that share an open key unlock together.
    if (getRareFind(rare) < data_.rareCatchesToOpen(rare, open)) return "？？？？";
    return data_.rareText(rare, heading);
}

std::string RareProgress::profileBody(int rare, const char* open, const char* body) const
{
    const int needed = data_.rareCatchesToOpen(rare, open);
    if (getRareFind(rare) < needed) return std::to_string(needed) + data_.texts().get(TextKey::RareProfileLocked);
    return data_.rareText(rare, body);
}

std::string RareProgress::getRareMessage11(int rare) const { return profileHeading(rare, "open1", "mes1_1"); }
std::string RareProgress::getRareMessage12(int rare) const { return profileBody(rare, "open1", "mes1_2"); }
std::string RareProgress::getRareMessage21(int rare) const { return profileHeading(rare, "open2", "mes2_1"); }
std::string RareProgress::getRareMessage22(int rare) const { return profileBody(rare, "open2", "mes2_2"); }
std::string RareProgress::getRareMessage31(int rare) const { return profileHeading(rare, "open3", "mes3_1"); }
std::string RareProgress::getRareMessage32(int rare) const { return profileBody(rare, "open3", "mes3_2"); }
