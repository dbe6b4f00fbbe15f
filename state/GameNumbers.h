#pragma once
// The numbers that name things across the game: areas and item kinds. They are
// the integers of the save's per-index keys, so their values never change.

// Areas run from the tutorial's home area 0 to the last area 13; the area pages
// show areas 1 … 12 (page = area − 1).
using AreaNumber = int;
inline constexpr AreaNumber kHomeArea = 0;
inline constexpr AreaNumber kFirstArea = 1;
inline constexpr AreaNumber kLastArea = 13;
inline constexpr int kAreaCount = 14;

// The three items: the prince's guard (bought with peace, one charge blocks one
// raid while the game is closed), the production boost and the rare-character call.
enum class ItemKind : int { Guard = 1, Boost = 2, RareCall = 3 };
inline constexpr ItemKind kItemKinds[] = {ItemKind::Guard, ItemKind::Boost, ItemKind::RareCall};

// The number in the item's save keys and data records ("SEIWP5QP_2", "item_2").
constexpr int toStored(ItemKind kind) { return static_cast<int>(kind); }
// Any number maps to a kind; one outside 1 … 3 reads as nothing held and no text.
constexpr ItemKind itemKindFromNumber(int number) { return static_cast<ItemKind>(number); }
constexpr bool isKnownItem(ItemKind kind) { return toStored(kind) >= 1 && toStored(kind) <= 3; }
