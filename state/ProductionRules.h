#pragma once
// How much peace the people make: per area and level, the rate while playing
// (read every frame) with its bonus, the rate while the game is closed, the level
// prices, and how many people an area's field shows.

#include "state/GameNumbers.h"

#include <cstdint>
#include <string>

class GameData;
class Inventory;
class PostingTimers;
class Progress;

class ProductionRules {
public:
    ProductionRules(const Progress& progress, const Inventory& items, const PostingTimers& posting,
                    const GameData& data)
        : progress_(progress), items_(items), posting_(posting), data_(data)
    {
    }
    ProductionRules(const ProductionRules&) = delete;
    ProductionRules& operator=(const ProductionRules&) = delete;

    // What the rate while the game is closed is divided by.
    static constexpr double kBackgroundDivisor = 10.0;

    [[nodiscard]] double getAreaSecCount(AreaNumber area) const;
    // The price of the area's next level.
    [[nodiscard]] double getAreaLevelUpCountNextLv(AreaNumber area) const;
    // Peace per second while playing.
    [[nodiscard]] double getCalcSecCount() const;
    // The bonus in percent: motivation band, item 2 and the posting amplification.
    [[nodiscard]] double getCalcSecCount2() const;
    // Peace per second credited for time away.
    [[nodiscard]] double getCalcSecCountBack() const;
    [[nodiscard]] double getBackGroundDiv() const { return kBackgroundDivisor; }
    // Milliseconds for the motivation to lose one point at its current band.
    [[nodiscard]] int getMotivationDownSec() const;
    [[nodiscard]] int getAreaActivePeaceMax(AreaNumber area) const;
    [[nodiscard]] std::string getAreaIncidence(AreaNumber area) const;

    // Forgets the cached rate (the data was read again).
    void forgetRate() { rateCache_.valid = false; }

private:
    [[nodiscard]] double productionBase() const;
    [[nodiscard]] int itemBoostPercent() const;

    const Progress& progress_;
    const Inventory& items_;
    const PostingTimers& posting_;
    const GameData& data_;

    // The online rate is read every frame but changes only with the integer and
    // boolean maps or when the amplification starts or ends.
    struct RateCache {
        bool valid = false;
        uint64_t revision = 0;
        bool amplified = false;
        double rate = 0.0;
    };
    mutable RateCache rateCache_;
};

// The production rules of this run.
const ProductionRules& productionRules();
