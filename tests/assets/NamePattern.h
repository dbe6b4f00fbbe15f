#pragma once
// Expands the name patterns of the asset list: "{01-24}" becomes every number of
// the range, zero-padded to the width of its first bound; "{a,b}" each choice.

#include <string>
#include <vector>

namespace assets {

// Every name the pattern stands for, in order; a pattern without braces is itself.
// An unclosed brace or a malformed range yields the pattern unchanged, so that the
// check reports it as missing instead of silently dropping it.
std::vector<std::string> expandPattern(const std::string& pattern);

} // namespace assets
