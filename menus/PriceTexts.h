#pragma once
// The words on the buttons where the player spends peace: what a step costs, what is
// still missing, and why a button cannot be used. Shared by the area menu, the
// level-up popup and the item popup so they speak alike.

#include <string>

namespace price_text {

// "1.2万ピース": a price where room is short.
std::string cost(double peace);
// "あと1.2万ピース": the peace still missing for `price` with `held` in hand.
std::string missing(double price, double held);
// On a locked area's button: the area is not open yet.
inline constexpr const char* kAreaNotOpen = "まだ行けません";
// On a level-up button of an area at its last level.
inline constexpr const char* kTopLevel = "最大レベル";
// Caption of the held peace in the menus' header strip.
inline constexpr const char* kHeldCaption = "もっているピース";
// The unit of peace after a number.
inline constexpr const char* kPeaceUnit = "ピース";

} // namespace price_text
