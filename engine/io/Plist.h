#pragma once
// XML property lists (PLIST 1.0): dict, array, string, integer, real, true, false;
// binary lists ("bplist00") are read too (PlistBinary.h), and written as XML.
// Reading never fails loudly: a missing, empty, truncated, malformed or non-plist
// file yields an empty map (the path is logged once). Writing is atomic: the text
// goes to a temporary file beside the target, is flushed and renamed over it.

#include "engine/base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng::plist {

// The root dictionary of the document, or an empty map.
ValueMap parse(std::string_view xml);
ValueMap readFile(const std::string& path);
// The root dictionary, or nothing when the text is not a whole property list
// (callers that must tell a broken file from an empty one, such as the save store).
std::optional<ValueMap> parseDocument(std::string_view xml);

// The complete document: XML declaration, PLIST 1.0 document type, a `plist`
// element of version "1.0" holding one `dict`. Reals carry 17 significant digits.
std::string serialize(const ValueMap& root);
// True when the whole file reached the disk under `path`.
bool writeFile(const std::string& path, const ValueMap& root);

} // namespace eng::plist
