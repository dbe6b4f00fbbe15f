#pragma once
// The run told at the game clear, and the goal that is left for free play: days
// played, taps, battles, raids, rare characters caught of 24 and the peace collected;
// then the characters still to catch and the areas' levels still to raise.

#include <string>
#include <utility>
#include <vector>

namespace RunSummary {

inline constexpr const char* kTitle = "ぼうけんのきろく";

std::vector<std::pair<std::string, std::string>> rows(int nowSec);
// What is left to do after the clear; empty when everything is done.
std::string nextGoal();

} // namespace RunSummary
