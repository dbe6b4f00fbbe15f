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

} // namespace eng::plist::detail
