#include "engine/ui/TextEditing.h"

namespace eng::ui {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of the character starting at `at`: its lead byte and the continuation
// bytes that follow (at most three).
std::size_t characterLength(std::string_view text, std::size_t at)
{
    std::size_t length = 1;
    while (at + length < text.size() && length < 4 && isContinuation(text[at + length]))
        ++length;
    return length;
}

} // namespace

std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += characterLength(text, at);
    return text.substr(0, at);
}

void eraseLastCharacter(std::string& text)
{
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    std::size_t stepped = 0;
    while (start > 0 && isContinuation(text[start]) && stepped < 3) {
        --start;
        ++stepped;
    }
    text.erase(start);
}

} // namespace eng::ui
