// Japanese typesetting of the texts a player reads: no space after a full stop or
// comma, and the line breaks written into the story texts fall between words —
// never before a mark that may not start a line, never between a verb's て and
// the helper verb after it, and never leaving a lone short word on a line.

#include "ContentTables.h"
#include "Markup.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/TextLayout.h"
#include "widgets/LabelEvents.h"

#include <cmath>
#include <fnmatch.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using content::at;
using content::tables;

struct Text {
    std::string where;
    std::string text;
};

void everyString(const eng::Value& value, const std::string& where, std::vector<Text>& out)
{
    switch (value.getType()) {
    case eng::Value::Type::STRING: out.push_back({where, value.asString()}); break;
    case eng::Value::Type::MAP:
        for (const auto& [key, child] : value.asValueMap())
            everyString(child, where + "/" + key, out);
        break;
    case eng::Value::Type::VECTOR: {
        int index = 0;
        for (const auto& child : value.asValueVector())
            everyString(child, where + "[" + std::to_string(index++) + "]", out);
        break;
    }
    default: break;
    }
}

std::vector<Text> allStrings()
{
    std::vector<Text> out;
    const auto& t = tables();
    for (const auto& [name, table] :
         {std::pair{"opening", &t.opening}, std::pair{"messages", &t.messages},
          std::pair{"stage parameter", &t.stageParameter}, std::pair{"game parameter", &t.gameParameter}})
        everyString(eng::Value(*table), name, out);
    return out;
}

// The story texts with their line breaks: the opening book's pages and every
// script row's text.
std::vector<Text> storyTexts()
{
    std::vector<Text> out;
    int page = 0;
    for (const auto& text : at(tables().opening, "opening_text").asValueVector())
        out.push_back({"opening page " + std::to_string(page++), text.asString()});
    for (const auto& [name, rows] : tables().messages) {
        int row = 0;
        for (const auto& entry : rows.asValueVector())
            out.push_back({name + " row " + std::to_string(row++), at(entry.asValueMap(), "text").asString()});
    }
    return out;
}

// The text with its tags gone, each substitution replaced by `substitute(tag)`.
std::u32string withoutTags(const std::string& text, const std::function<std::string(const content::Tag&)>& substitute)
{
    std::string plain;
    size_t from = 0;
    for (const auto& tag : content::scanTags(text)) {
        const size_t at = text.find(tag.text, from);
        plain += text.substr(from, at - from);
        if (tag.kind == content::Tag::Kind::SUBSTITUTION) plain += substitute(tag);
        from = at + tag.text.size();
    }
    plain += text.substr(std::min(from, text.size()));
    return eng::decodeUtf8(plain);
}

// The text as the reader sees it: attribute tags gone, substitutions standing as
// one placeholder word.
std::u32string readable(const std::string& text)
{
    return withoutTags(text, [](const content::Tag&) { return std::string("名前"); });
}

std::vector<std::u32string> linesOf(const std::u32string& text)
{
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    for (auto& line : lines) {
        while (!line.empty() && (line.front() == U' ' || line.front() == U'\u3000'))
            line.erase(line.begin());
        while (!line.empty() && (line.back() == U' ' || line.back() == U'\u3000'))
            line.pop_back();
    }
    return lines;
}

const std::u32string kNoLineStart = U"、。，．・：；？！ー…‥」』）ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
const std::u32string kHelpersAfterTe[] = {U"いる", U"いま", U"いた", U"いく", U"いき", U"しま",
                                          U"おき", U"おい", U"あげ", U"ある", U"あり", U"くだ",
                                          U"くれ", U"みる", U"みて", U"みま", U"もら", U"ほし"};

// Why the break between `line` and `next` falls inside a word, or "".
std::string brokenWord(const std::u32string& line, const std::u32string& next)
{
    if (!next.empty() && kNoLineStart.find(next.front()) != std::u32string::npos)
        return "a line starts with a mark that belongs to the line before";
    if (!line.empty() && line.back() == U'て')
        for (const auto& helper : kHelpersAfterTe)
            if (next.starts_with(helper)) return "a verb's て is parted from its helper verb";
    if (line.size() < 4) return "a short word stands alone on a line";
    return "";
}

TEST(Typesetting, NoSpaceFollowsAFullStopOrAComma)
{
    // Read with the tags gone: "。[WAI=1.0] わ" shows as "。 わ".
    for (const auto& [where, text] : allStrings())
        for (const char32_t* mark : {U"。 ", U"、 ", U"。\u3000", U"、\u3000"})
            EXPECT_EQ(readable(text).find(mark), std::u32string::npos) << where << ": " << text;
}

TEST(Typesetting, NoLineOfAStoryTextStartsWithASpace)
{
    for (const auto& [where, text] : storyTexts()) {
        const std::u32string shown = U"\n" + readable(text);
        EXPECT_EQ(shown.find(U"\n "), std::u32string::npos) << where << ": " << text;
        EXPECT_EQ(shown.find(U"\n\u3000"), std::u32string::npos) << where << ": " << text;
    }
}

// A label that breaks a line longer than its width on its own, inside a word when it
// must: the texts it shows carry their breaks, each written line fitting its width.
struct WrappingLabel {
    const char* texts; // the texts' place as allStrings names it; "*" stands for one key
    int points;
    float width;
    const char* after = ""; // what the screen adds to the text
};

const WrappingLabel kWrappingLabels[] = {
    {"game parameter/*_item/*/item_desc", 20, 320.f},          // the item popup's description
    {"game parameter/*_item/*/result", 28, 520.f},             // the item's result, left-aligned
    {"game parameter/*_item/*/result2", 28, 600.f},            // and its centred second line
    {"game parameter/game/txt_m_tw", 22, 280.f},               // the status menu's posting state
    {"game parameter/game/txt_m_tw2", 22, 280.f, "29:59"},     // with the time to the next bonus
    {"game parameter/game/txt_m_review", 20, 300.f},           // and the review request beside it
    {"game parameter/game/txt_pa_*", 32, 400.f},               // the battle's popups
    {"game parameter/game/txt_pop_*_clear", 24, 540.f},        // the clear popups' upper text
    {"game parameter/game/txt_pop_*_clear_tw", 18, 540.f},     // and their lower one
    {"game parameter/game/txt_reservation_result", 30, 480.f}, // the reward code's result
    {"stage parameter/rare_chara/*/mes*_2", 30, 500.f / 0.8f}, // a card's profile, two lines at 0.8
};

const WrappingLabel* wrappingLabelOf(const std::string& where)
{
    for (const WrappingLabel& label : kWrappingLabels)
        if (fnmatch(label.texts, where.c_str(), 0) == 0) return &label;
    return nullptr;
}

// The longest of the names found under `section` of `table`, one map per entry.
std::string longestName(const eng::ValueMap& table, const std::string& section)
{
    std::u32string longest;
    for (const auto& [key, entry] : at(table, section).asValueMap()) {
        const std::u32string name = eng::decodeUtf8(at(entry.asValueMap(), "name").asString());
        if (name.size() > longest.size()) longest = name;
    }
    return eng::encodeUtf8(longest);
}

// What a substitution shows at its longest.
std::string longestSubstitution(const content::Tag& tag)
{
    const auto& game = tables().gameParameter;
    if (tag.prefix == "[ITEM") {
        const std::string item = "item" + tag.text.substr(5, 1);
        const auto& section = at(game, item == "item1" ? "nomal_item" : "puchas_item");
        return at(at(section.asValueMap(), item).asValueMap(), "name").asString();
    }
    if (tag.prefix == "[STAG" || tag.prefix == "[RAREAR") return longestName(tables().stageParameter, "scene");
    if (tag.prefix == "[RARENA") return longestName(tables().stageParameter, "rare_chara");
    if (tag.prefix == "[TWT") return "10分";
    return "9,999"; // the numbers
}

// The text as a label shows it at its longest: tags gone, each substitution at its
// longest value.
std::u32string shownAtLongest(const std::string& text) { return withoutTags(text, longestSubstitution); }

// The width of each written line of `text` as the label draws it: "[SCA=x]" draws
// the letters after it x times as wide and pushes the rest of the line along.
std::vector<float> drawnLineWidths(const std::string& text, eng::GlyphAtlas& atlas)
{
    std::vector<float> widths(1, 0.f);
    float scale = 1.f;
    auto add = [&](const std::string& plain) {
        for (char32_t c : eng::decodeUtf8(plain)) {
            if (c == U'\n')
                widths.push_back(0.f);
            else
                widths.back() += atlas.advance(c) * scale;
        }
    };
    size_t from = 0;
    for (const auto& tag : content::scanTags(text)) {
        const size_t at = text.find(tag.text, from);
        add(text.substr(from, at - from));
        if (tag.kind == content::Tag::Kind::SUBSTITUTION) add(longestSubstitution(tag));
        if (tag.prefix == "[SCA") scale = tag.para == "DEF" ? 1.f : std::stof(tag.para);
        from = at + tag.text.size();
    }
    add(text.substr(std::min(from, text.size())));
    return widths;
}

TEST(Typesetting, EveryWrittenLineFitsItsLabel)
{
    // A written line wider than its label is broken again where the label decides,
    // which may part a word: each line must fit on its own, laid out as the label
    // does. The book's pages are set at 32 points, the talk's at 24, both 520 wide.
    const char* font = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
    eng::GlyphAtlas* talk = eng::GlyphAtlas::forFont(font, 24);
    eng::GlyphAtlas* book = eng::GlyphAtlas::forFont(font, 32);
    ASSERT_TRUE(talk && book);
    eng::TextLayoutOptions options;
    options.maxLineWidth = 520.f;
    for (const auto& [where, text] : storyTexts()) {
        eng::GlyphAtlas* atlas = where.starts_with("opening page") ? book : talk;
        const auto advance = [atlas](char32_t c) { return atlas->advance(c); };
        std::u32string line;
        for (char32_t c : shownAtLongest(text) + U"\n") {
            if (c != U'\n') {
                line.push_back(c);
                continue;
            }
            EXPECT_LE(eng::layoutText(line, advance, options).lineWidths.size(), 1u)
                << where << ": " << eng::encodeUtf8(line);
            line.clear();
        }
        for (const float width : drawnLineWidths(text, *atlas))
            EXPECT_LE(width, options.maxLineWidth) << where << ": " << text;
    }
}

TEST(Typesetting, EveryWrittenBreakOfADataTextFallsBetweenWords)
{
    for (const auto& [where, text] : allStrings()) {
        const auto lines = linesOf(readable(text));
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(brokenWord(lines[i], lines[i + 1]), "") << where << ": " << text;
        if (lines.size() > 1) {
            EXPECT_GE(lines.back().size(), 4u) << where << ": a last line stands alone: " << text;
        }
    }
}

TEST(Typesetting, EveryLineOfATextAWrappingLabelShowsFitsIt)
{
    // Each text such a label shows, at its longest, laid out as the label does at its
    // size and width, keeps the lines it was written with.
    const char* font = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
    int checked = 0;
    for (const auto& [where, text] : allStrings()) {
        const WrappingLabel* label = wrappingLabelOf(where);
        if (!label || text.empty()) continue;
        ++checked;
        eng::GlyphAtlas* atlas = eng::GlyphAtlas::forFont(font, label->points);
        ASSERT_TRUE(atlas);
        const auto advance = [atlas](char32_t c) { return atlas->advance(c); };
        eng::TextLayoutOptions options;
        options.maxLineWidth = label->width;
        const std::u32string shown = shownAtLongest(text) + eng::decodeUtf8(label->after);
        EXPECT_EQ(eng::layoutText(shown, advance, options).lineWidths.size(), linesOf(shown).size())
            << where << " at " << label->points << " points in " << label->width << ": " << text;
    }
    EXPECT_GE(checked, 40) << "every wrapping label's texts are found";
}

TEST(Typesetting, TheBreakCheckRefusesWhatAReaderStumblesOver)
{
    const struct {
        const char* text;
        bool broken;
    } cases[] = {
        {"あなたが ねむって\nいるあいだに", true},
        {"ずっと あなたを 見まもって\nいました。", true},
        {"小人たちが\nくらす\n平和な 国が ありました。", true},
        {"りんごを ひとつ\n。さしだしました", true},
        {"あなたが ねむっている あいだに、\n夜の魔女が", false},
        {"ピースは 安心して\nくらせません。", false},
        {"この [ITEM3]を\nならしてくだされ。", false},
    };
    for (const auto& c : cases) {
        const auto lines = linesOf(readable(c.text));
        bool broken = false;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            broken = broken || !brokenWord(lines[i], lines[i + 1]).empty();
        EXPECT_EQ(broken, c.broken) << c.text;
    }
}

double luminance(const eng::Color3B& c)
{
    auto linear = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(Typesetting, EveryInkOfTheStoryTextsReadsOnThePaper)
{
    // The cream of the talk window and of the book's pages; their texts are 24 points
    // or larger, for which 3:1 reads.
    const double paper = luminance({255, 248, 234});
    for (const auto& [where, text] : storyTexts()) {
        for (const auto& tag : content::scanTags(text)) {
            if (tag.prefix != "[COL") continue;
            const double ink = luminance(EventColor::colorNamed(tag.para));
            EXPECT_GE((paper + 0.05) / (ink + 0.05), 3.0) << where << ": " << tag.text;
        }
    }
}

TEST(Typesetting, TalkPortraitsAreShownAtTheSizeTheyAreDrawn)
{
    // A portrait scaled up in the talk scene turns blocky: each is drawn at its talk size.
    for (const auto& [id, entry] : at(tables().stageParameter, "message_chara").asValueMap()) {
        const auto& scale = at(entry.asValueMap(), "scale");
        const bool drawnSize = scale.isNull() || scale.asString().empty() || scale.asFloat() <= 1.0f;
        EXPECT_TRUE(drawnSize) << id << " is scaled by " << scale.asString();
    }
}

} // namespace
