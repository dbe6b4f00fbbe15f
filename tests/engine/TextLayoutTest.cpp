// Line breaking and alignment of label text, with fixed advances: CJK characters
// 10 wide, everything else 5.
#include "engine/scene/TextLayout.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

float fixedAdvance(char32_t c) { return isCjkBreakable(c) ? 10.f : 5.f; }

TextLayout layout(const std::string& text, float maxWidth, TextHAlignment h = TextHAlignment::LEFT)
{
    TextLayoutOptions options;
    options.maxLineWidth = maxWidth;
    options.lineHeight = 20.f;
    options.hAlign = h;
    return layoutText(decodeUtf8(text), fixedAdvance, options);
}

// The text of each line, rebuilt from the placed letters.
std::vector<std::string> lines(const std::string& text, const TextLayout& result)
{
    const std::u32string decoded = decodeUtf8(text);
    std::vector<std::u32string> out(result.lineWidths.size());
    for (const PlacedLetter& letter : result.letters)
        out[static_cast<size_t>(letter.line)] += decoded[letter.charIndex];
    std::vector<std::string> utf8;
    for (const auto& line : out)
        utf8.push_back(encodeUtf8(line));
    return utf8;
}

} // namespace

TEST(TextLayout, EveryCharacterButLineBreaksGetsALetter)
{
    const std::string text = "あい\nう え\n\nHello, 世界";
    const TextLayout result = layout(text, 0.f);
    EXPECT_EQ(result.letters.size(), decodeUtf8(text).size() - 3);
    EXPECT_EQ(result.lineWidths.size(), 4u);
    EXPECT_EQ(result.contentSize, Size(55.f, 80.f)); // "Hello, 世界" = 7 * 5 + 2 * 10
}

TEST(TextLayout, BreaksAtTheMaximumWidth)
{
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Japanese breaks between any two characters.
        {"あいうえお", 30.f, {"あいう", "えお"}},
        // Latin words stay whole; the space stays at the end of its line.
        {"hello world foo", 30.f, {"hello ", "world ", "foo"}},
        // A word that fills the line exactly stays on it, its space hanging past the end.
        {"abcdef gh", 30.f, {"abcdef ", "gh"}},
        // Mixed: the word moves down whole.
        {"あいabc", 30.f, {"あい", "abc"}},
        // A word wider than a line breaks where it must.
        {"abcdefghij", 20.f, {"abcd", "efgh", "ij"}},
        // No line starts with closing punctuation or a long-vowel mark...
        {"あいう。え", 30.f, {"あい", "う。え"}},
        {"あいうーえ", 30.f, {"あい", "うーえ"}},
        {"あいう」」", 30.f, {"あい", "う」」"}},
        // ...and none ends with an opening bracket.
        {"あい「う」", 30.f, {"あい", "「う」"}},
        // Line breaks in the text start new lines.
        {"あ\nいうえお", 30.f, {"あ", "いうえ", "お"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines(c.text, layout(c.text, c.maxWidth)), c.expected);
    }
}

TEST(TextLayout, AlignsLinesHorizontally)
{
    // Lines "あいう" (30) and "え" (10): the short line moves by the difference.
    struct Case {
        TextHAlignment align;
        float shift;
    };
    for (const Case& c :
         {Case{TextHAlignment::LEFT, 0.f}, Case{TextHAlignment::CENTER, 10.f}, Case{TextHAlignment::RIGHT, 20.f}}) {
        const TextLayout result = layout("あいうえ", 30.f, c.align);
        ASSERT_EQ(result.letters.size(), 4u);
        EXPECT_FLOAT_EQ(result.letters[0].x, 0.f);
        EXPECT_FLOAT_EQ(result.letters[3].x, c.shift);
        EXPECT_FLOAT_EQ(result.letters[3].lineTop, 20.f);
    }
}

TEST(TextLayout, TrailingSpacesDoNotCountForAlignment)
{
    const TextLayout result = layout("ab  ", 0.f, TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(result.lineWidths[0], 10.f);
    EXPECT_FLOAT_EQ(result.letters[0].x, 0.f);
}

TEST(TextLayout, AlignsVerticallyInsideFixedDimensions)
{
    TextLayoutOptions options;
    options.lineHeight = 20.f;
    options.dimensions = {100.f, 100.f};
    struct Case {
        TextVAlignment align;
        float lineTop;
    };
    for (const Case& c :
         {Case{TextVAlignment::TOP, 100.f}, Case{TextVAlignment::CENTER, 60.f}, Case{TextVAlignment::BOTTOM, 20.f}}) {
        options.vAlign = c.align;
        const TextLayout result = layoutText(U"ab", fixedAdvance, options);
        EXPECT_EQ(result.contentSize, Size(100.f, 100.f));
        EXPECT_FLOAT_EQ(result.letters[0].lineTop, c.lineTop);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes)
{
    EXPECT_EQ(decodeUtf8("aあ😀"), std::u32string(U"aあ😀"));
    EXPECT_EQ(decodeUtf8("é×"), std::u32string(U"é×")); // two bytes each
    EXPECT_EQ(decodeUtf8("a\xE3\x81"), std::u32string(U"a\uFFFD\uFFFD"));
    EXPECT_EQ(encodeUtf8(U"aあ😀"), "aあ😀");
    EXPECT_EQ(encodeUtf8(U"é×"), "é×");
}
