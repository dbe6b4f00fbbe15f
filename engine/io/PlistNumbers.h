#pragma once
// How `integer` and `real` element texts become numbers; shared by both list readers
// so they can never disagree.

#include <cstdint>
#include <string_view>

namespace eng::plist::detail {

// The number's text without surrounding whitespace or a leading plus sign.
std::string_view numberText(std::string_view text);
double readReal(std::string_view digits);
// Whole numbers exactly (64 bits); "1e3" or "12.5" as the number they show, clamped.
int64_t readInteger(std::string_view digits);

// The number that starts at `begin` when nothing but digits stand before `end`'s
// part of the text (no space, no sign): a pointer past its digits, or null, and
// then the caller reads the whole text the usual way. The same result as above.
const char* readRealPrefix(const char* begin, const char* end, double& value);
const char* readIntegerPrefix(const char* begin, const char* end, int64_t& value);

} // namespace eng::plist::detail
