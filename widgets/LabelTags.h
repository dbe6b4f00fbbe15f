#pragma once
// The instructions a label's tags may stand for beyond the label's own (ink, size,
// pauses, shakes): a screen with tags of its own registers a maker for each prefix,
// so the label reads them without knowing the screen. Prefixes are tried in the
// order they were added; a prefix that is the start of another must come after it.

#include <string>
#include <string_view>

class EventBase;

namespace label_tags {

// Makes the instruction for `tag` bound to the text position `index`; null drops it.
using Maker = EventBase* (*)(int index, const std::string& tag);

// Adds (or, for a prefix already known, replaces) the maker of one prefix.
void add(std::string_view prefix, Maker maker);
// The instruction the first matching prefix makes, or null when none matches.
[[nodiscard]] EventBase* make(const std::string& tag, int index);

} // namespace label_tags
