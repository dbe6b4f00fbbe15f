#pragma once
// UTF-8 helpers for the text field: its length limit counts characters (code
// points), not bytes, so a Japanese name of 16 characters fits a 16-character field.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::ui {

// The first `count` characters of `text` (never cuts a character in half).
std::string_view firstCharacters(std::string_view text, std::size_t count);
// Removes the last character (all of its bytes); nothing happens to an empty text.
void eraseLastCharacter(std::string& text);

} // namespace eng::ui
