#pragma once
// Which rare character the rare-call item brings. Each character has a weight; a
// roll between 0 and the running sum of the weights of the characters that take
// part picks one. In area a the characters 1 … 2a take part (all 24 from area 12
// on); with none taking part the roll is always 0 and calls character 1.

#include <array>

namespace rarecall {

inline constexpr int kRareCount = 24;
// sums[n] is the running sum of weights 1 … n in single precision, each step cut to
// a whole number; sums[0] is 0.
using RunningSums = std::array<int, kRareCount + 1>;

RunningSums runningSums();
// The largest roll in `area`: the running sum over the characters taking part.
int rollLimit(const RunningSums& sums, int area);
// The first character whose running sum reaches `roll`.
int rareForRoll(const RunningSums& sums, int roll);
// A draw with the game's random source.
int drawRare(int area);

} // namespace rarecall
