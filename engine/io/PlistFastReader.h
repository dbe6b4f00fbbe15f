#pragma once
// A single-pass reader for property lists in the plain form that our own writer and
// common tools produce (declaration, document type, nested dict/array/key/string/
// integer/real/true/false, the five XML entities and character references).
// It builds the value map straight from the text, with no document tree in between.
// Anything outside that form — comments, CDATA, carriage returns, other elements,
// attributes inside the list, broken markup — is declined, and the caller reads the
// file with the full XML parser instead, so both readers always agree.

#include "engine/base/Value.h"

#include <optional>
#include <string_view>

namespace eng::plist::detail {

// The root dictionary, or nothing when the text is not in the plain form.
std::optional<ValueMap> readPlainForm(std::string_view xml);

// The full XML parser's reading of the text (what `parse` falls back to).
ValueMap parseWithDom(std::string_view xml);

} // namespace eng::plist::detail
