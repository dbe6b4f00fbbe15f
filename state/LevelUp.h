#pragma once
// Buying an area's next level: its price is the level table's cost of that level;
// during a replayed story it is free (the level is restored when the replay ends).

#include "state/GameNumbers.h"

class GameModel;

namespace levels {

inline constexpr int kMaxLevel = 100;

enum class Bought { Paid, Free, TooDear, AtMaximum };

// Peace for the area's next level.
double nextLevelPrice(const GameModel& model, AreaNumber area);
// Raises the area one level if the peace allows, paying its price.
Bought buyNextLevel(GameModel& model, AreaNumber area);

} // namespace levels
