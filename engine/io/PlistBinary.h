#pragma once
// Binary property lists ("bplist00"), the form Apple's tools and many editors save
// by default. They are read through libplist into the same value maps as the XML
// form; the game always writes XML.

#include "engine/base/Value.h"

#include <optional>
#include <string_view>

namespace eng::plist::detail {

// True when `data` starts as a binary property list.
bool looksBinary(std::string_view data);

// The root dictionary, or nothing when the list is broken, its root is no
// dictionary, or this build reads no binary lists (the browser's).
std::optional<ValueMap> readBinaryForm(std::string_view data);

} // namespace eng::plist::detail
