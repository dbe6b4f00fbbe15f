/*
 * Decodes text to code points and works out where its characters go, in stages that feed one
 * another. layoutText cuts the text at line breaks, splitUnits turns each paragraph into units,
 * and breakLines groups these into lines, asking kinsokuBreak where an overfull line may end.
 * Letters are first placed from the left edge of their line; alignment is a second pass, because
 * the box may take its width from the widest line. `advance` is called more than once for a
 * character, so it must give the same answer each time.
 */
#include "engine/scene/TextLayout.h"

#include <algorithm>

namespace eng {

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
        // one. For C3 A9 the length is 2, the lead leaves 3, and the next byte adds 0x29: (3 << 6)
        // | 0x29 = U+00E9.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken sequence is still
            // found. A cut-off E3 81 therefore gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

// Picks the shortest form by value and spreads the bits six at a time over the continuation bytes:
// U+3042 becomes E3 81 82.
std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool isCjkBreakable(char32_t c)
{
    // The two ellipsis characters lie outside the ranges and are named singly, so that each is a
    // unit of its own and not part of a word.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) ||
           c == U'…' || c == U'‥';
}

bool isForbiddenAtLineStart(char32_t c)
{
    // ASCII marks are listed as well, because a mark right after a CJK character begins a new
    // unit, as the comma in "日," does.
    static constexpr std::u32string_view forbidden = U"、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝〕〉》」』】〙〗〟’”｠»"
                                                     U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ〜～…‥"
                                                     U"!),.:;?]}%";
    return forbidden.find(c) != std::u32string_view::npos;
}

bool isForbiddenAtLineEnd(char32_t c)
{
    static constexpr std::u32string_view forbidden = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
    return forbidden.find(c) != std::u32string_view::npos;
}

namespace {

// A piece that never breaks inside: one CJK character, one space, or a word.
struct Unit {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.f;
    bool space = false;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Cuts [begin, end) into units that follow one another without gaps, so a run of units is also a
// run of characters.
std::vector<Unit> splitUnits(const std::u32string& text, size_t begin, size_t end,
                             const std::function<float(char32_t)>& advance, float maxLineWidth)
{
    std::vector<Unit> units;
    size_t i = begin;
    while (i < end) {
        const char32_t c = text[i];
        if (isSpace(c) || isCjkBreakable(c)) {
            units.push_back({i, i + 1, advance(c), isSpace(c)});
            ++i;
            continue;
        }
        Unit word{i, i, 0.f, false};
        // text[i] has just failed both tests, so the loop takes at least one character: a word is
        // never empty and `i` moves on.
        while (word.end < end && !isSpace(text[word.end]) && !isCjkBreakable(text[word.end])) {
            word.width += advance(text[word.end]);
            ++word.end;
        }
        if (maxLineWidth > 0.f && word.width > maxLineWidth) {
            // Wider than a line on its own: it may break anywhere.
            for (size_t k = word.begin; k < word.end; ++k)
                units.push_back({k, k + 1, advance(text[k]), false});
        } else {
            units.push_back(word);
        }
        i = word.end;
    }
    return units;
}

// Moves a break before unit `at` back until neither side breaks a kinsoku rule;
// keeps `at` when no such place exists on the line.
size_t kinsokuBreak(const std::u32string& text, const std::vector<Unit>& units, size_t lineStart, size_t at)
{
    // Tests a break between units k - 1 and k, so k must be above 0. A place before a space is
    // refused, which keeps the space on the earlier line.
    auto allowed = [&](size_t k) {
        return !units[k].space && !isForbiddenAtLineStart(text[units[k].begin]) &&
               !isForbiddenAtLineEnd(text[units[k - 1].end - 1]);
    };
    // Stops above lineStart, so the line keeps at least one unit.
    for (size_t k = at; k > lineStart; --k) {
        if (allowed(k)) return k;
    }
    return at;
}

struct LineRange {
    size_t firstUnit = 0;
    size_t endUnit = 0;
};

std::vector<LineRange> breakLines(const std::u32string& text, const std::vector<Unit>& units, float maxLineWidth)
{
    std::vector<LineRange> lines;
    size_t lineStart = 0;
    float width = 0.f;
    size_t u = 0;
    while (u < units.size()) {
        const Unit& unit = units[u];
        // The small tolerance keeps rounding in the summed widths from pushing out a unit that
        // just fits.
        const bool fits = maxLineWidth <= 0.f || width + unit.width <= maxLineWidth + 0.01f;
        // A space is taken even past the limit. A line's first unit is taken whatever its width;
        // without that the loop could not advance, and kinsokuBreak would get `at` equal to
        // lineStart.
        if (unit.space || fits || u == lineStart) {
            width += unit.width;
            ++u;
            continue;
        }
        const size_t at = kinsokuBreak(text, units, lineStart, u);
        lines.push_back({lineStart, at});
        lineStart = at;
        // Units after the break are measured again on the new line. With "あい。", 10 per character
        // and a limit of 25, 。 overflows but may not start a line, so the break moves before い:
        // "あ", then "い。".
        u = at;
        width = 0.f;
    }
    // With no units this still adds an empty range, so a blank paragraph takes up a line.
    lines.push_back({lineStart, units.size()});
    return lines;
}

} // namespace

TextLayout layoutText(const std::u32string& text, const std::function<float(char32_t)>& advance,
                      const TextLayoutOptions& options)
{
    TextLayout layout;
    if (text.empty()) {
        layout.contentSize = options.dimensions;
        return layout;
    }

    struct PendingLetter {
        size_t charIndex;
        int line;
        float x;
    };
    std::vector<PendingLetter> pending;
    size_t paragraphStart = 0;
    int line = 0;
    // `<=` lets a final line break open one more, empty line: "a\n" gives two lines.
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
        const auto units = splitUnits(text, paragraphStart, paragraphEnd, advance, options.maxLineWidth);
        for (const LineRange& range : breakLines(text, units, options.maxLineWidth)) {
            float x = 0.f;
            float inkWidth = 0.f;
            for (size_t u = range.firstUnit; u < range.endUnit; ++u) {
                for (size_t k = units[u].begin; k < units[u].end; ++k) {
                    pending.push_back({k, line, x});
                    x += advance(text[k]);
                }
                // The width is noted only after a unit that is not a space, so trailing spaces get
                // positions but do not affect alignment.
                if (!units[u].space) inkWidth = x;
            }
            layout.lineWidths.push_back(inkWidth);
            ++line;
        }
        paragraphStart = paragraphEnd + 1;
    }

    // There is at least one line here, since every paragraph yields one, so the iterator can be
    // dereferenced.
    const float widest = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    const float textHeight = options.lineHeight * static_cast<float>(layout.lineWidths.size());
    layout.contentSize = {options.dimensions.width > 0.f ? options.dimensions.width : widest,
                          options.dimensions.height > 0.f ? options.dimensions.height : textHeight};
    // The factor is the share of the free width put to the left: a line of 60 centred in 100
    // shifts by 20. A line wider than a fixed box gets a negative shift unless aligned left.
    const float hFactor = options.hAlign == TextHAlignment::LEFT     ? 0.f
                          : options.hAlign == TextHAlignment::CENTER ? 0.5f
                                                                     : 1.f;
    const float vFactor = options.vAlign == TextVAlignment::TOP      ? 0.f
                          : options.vAlign == TextVAlignment::CENTER ? 0.5f
                                                                     : 1.f;
    // Centring 40 of text in a box of 100 gives 100 - 60 * 0.5 = 70; with a line height of 20 the
    // second line's top is at 50.
    const float top = layout.contentSize.height - (layout.contentSize.height - textHeight) * vFactor;

    layout.letters.reserve(pending.size());
    for (const PendingLetter& p : pending) {
        const float shift = (layout.contentSize.width - layout.lineWidths[static_cast<size_t>(p.line)]) * hFactor;
        layout.letters.push_back(
            {p.charIndex, p.line, p.x + shift, top - options.lineHeight * static_cast<float>(p.line)});
    }
    return layout;
}

} // namespace eng
