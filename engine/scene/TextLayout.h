#pragma once
// Where each character of a label goes: UTF-8 decoding, line breaking at a maximum
// width and alignment, as pure functions of the text and the glyph advances.
//
// Breaking rules: Japanese (and other CJK) text may break between any two
// characters; a run of other non-space characters (a Latin word, a number) stays
// whole unless it alone is wider than a line; spaces stay at the end of the line
// they follow. No line starts with closing punctuation or a small kana (。、」）ー…),
// and no line ends with an opening bracket (「『（…): the break moves back instead.

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

[[nodiscard]] bool isCjkBreakable(char32_t c);
[[nodiscard]] bool isForbiddenAtLineStart(char32_t c);
[[nodiscard]] bool isForbiddenAtLineEnd(char32_t c);

struct TextLayoutOptions {
    float maxLineWidth = 0.f; // 0 = no limit
    float lineHeight = 0.f;   // distance between line tops
    Size dimensions;          // a fixed box (0 = fit the text)
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// One character that gets a glyph (every character but a line break).
struct PlacedLetter {
    size_t charIndex = 0; // index into the decoded text
    int line = 0;
    float x = 0.f;       // left edge of the character's cell
    float lineTop = 0.f; // top of its line, in label space (y up, 0 at the bottom)
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    std::vector<float> lineWidths; // without trailing spaces
    Size contentSize;
};

TextLayout layoutText(const std::u32string& text, const std::function<float(char32_t)>& advance,
                      const TextLayoutOptions& options);

} // namespace eng
