#pragma once
// How the entries of the four save files are read, and whether a whole file (or a
// whole set of four, such as an imported save) can be taken. Each file keeps one
// kind of value; a number of the other kind is read as its value (an integral real
// as an integer, an integer as a real, a whole number as the decimal text of a
// time), since tools that rewrite property lists often change the number's element.
// Any other value makes its file unreadable: it is not taken at all, rather than
// taken with holes that would read as zero.

#include "engine/base/Value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace savecheck {

std::optional<int32_t> asStoredInt(const eng::Value& value);
std::optional<double> asStoredDouble(const eng::Value& value);
std::optional<bool> asStoredBool(const eng::Value& value);
std::optional<std::string> asStoredString(const eng::Value& value);

// Why the dictionary of map `index` (0 integer, 1 double, 2 boolean, 3 string)
// cannot be taken ("KEY holds ..."); empty when every entry reads.
std::string whyRefused(size_t index, const eng::ValueMap& stored);

// Why a set of the four maps (in the order above) cannot be taken, naming the
// file ("dataint.db: KEY holds ..."); empty when all four can.
std::string whySetRefused(const std::array<eng::ValueMap, 4>& maps);

} // namespace savecheck
