/*
 * Cuts talk text into bracketed tags and sorts each one by a prefix table. scanTags finds the
 * brackets and hands every closed tag to classify, which sets the kind and cuts out the parameter.
 * Callers then split that parameter with splitPara and turn a face piece into a number with
 * faceNumber. Nothing is kept between calls, and a bad tag is returned with its own kind, so a
 * check can report its text.
 */
#include "Markup.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace content {

namespace {

struct Prefix {
    std::string_view text;
    Tag::Kind kind;
};

// The label's tag table, in the order it tests the prefixes.
constexpr std::array kPrefixes = {
    Prefix{"[COL", Tag::Kind::ATTRIBUTE},       Prefix{"[SCA", Tag::Kind::ATTRIBUTE},
    Prefix{"[BG=", Tag::Kind::ATTRIBUTE},       Prefix{"[PHO", Tag::Kind::ATTRIBUTE},
    Prefix{"[BGM", Tag::Kind::ATTRIBUTE},       Prefix{"[SE=", Tag::Kind::ATTRIBUTE},
    Prefix{"[SHA", Tag::Kind::ATTRIBUTE},       Prefix{"[WAI", Tag::Kind::ATTRIBUTE},
    Prefix{"[FR=", Tag::Kind::ATTRIBUTE},       Prefix{"[FL=", Tag::Kind::ATTRIBUTE},
    Prefix{"[FRS", Tag::Kind::ATTRIBUTE},       Prefix{"[FLS", Tag::Kind::ATTRIBUTE},
    Prefix{"[FRX=", Tag::Kind::ATTRIBUTE},      Prefix{"[FLX=", Tag::Kind::ATTRIBUTE},
    Prefix{"[FRXS", Tag::Kind::ATTRIBUTE},      Prefix{"[FLXS", Tag::Kind::ATTRIBUTE},
    Prefix{"[ACT", Tag::Kind::ATTRIBUTE},       Prefix{"[PAR", Tag::Kind::SUBSTITUTION},
    Prefix{"[STAG", Tag::Kind::SUBSTITUTION},   Prefix{"[ITEM", Tag::Kind::SUBSTITUTION},
    Prefix{"[TWT", Tag::Kind::SUBSTITUTION},    Prefix{"[TWA", Tag::Kind::SUBSTITUTION},
    Prefix{"[RAREAR", Tag::Kind::SUBSTITUTION}, Prefix{"[RARENA", Tag::Kind::SUBSTITUTION},
    Prefix{"[GAT", Tag::Kind::ANALYTICS},
};

// For these two families the prefix is not enough: the whole tag has to match an entry, brackets
// included.
constexpr std::array<std::string_view, 5> kParams = {"[PARAM=ITEM1]", "[PARAM=ITEM2_1]", "[PARAM=ITEM2_2]",
                                                     "[PARAM=ITEM3_1]", "[PARAM=ITEM3_2]"};
constexpr std::array<std::string_view, 3> kItems = {"[ITEM1]", "[ITEM2]", "[ITEM3]"};

bool oneOf(std::string_view tag, auto const& list)
{
    for (auto entry : list)
        if (tag == entry) return true;
    return false;
}

// Expects one closed tag. "[FR=a,2]" has '=' at 3 and ']' at 7, so three characters from 4 on give
// the para "a,2". A tag without '=', such as [ITEM1], keeps an empty para.
Tag classify(const std::string& tagText)
{
    std::string para;
    auto equals = tagText.find('=');
    if (equals != std::string::npos) para = tagText.substr(equals + 1, tagText.find(']') - equals - 1);
    for (const auto& prefix : kPrefixes) {
        if (!tagText.starts_with(prefix.text)) continue;
        bool known = true;
        if (prefix.text == "[PAR")
            known = oneOf(tagText, kParams);
        else if (prefix.text == "[ITEM")
            known = oneOf(tagText, kItems);
        // The first matching prefix settles the result. [ITEM9] matches "[ITEM" but is not listed,
        // so it is DROPPED with an empty prefix and keeps its text for the message.
        return Tag{known ? prefix.kind : Tag::Kind::DROPPED, known ? std::string(prefix.text) : "", tagText, para};
    }
    return Tag{Tag::Kind::DROPPED, "", tagText, para};
}

} // namespace

std::vector<Tag> scanTags(const std::string& text)
{
    std::vector<Tag> tags;
    for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
        auto close = text.find(']', at);
        if (close == std::string::npos) {
            tags.push_back(Tag{Tag::Kind::UNCLOSED, "", text.substr(at), ""});
            break;
        }
        tags.push_back(classify(text.substr(at, close - at + 1)));
        // The search goes on after the closing bracket, so a '[' inside a tag does not start
        // another one. "a[SE=x]b[" gives the tag [SE=x] and then an unclosed "[".
        at = close;
    }
    return tags;
}

// Gives one piece more than there are commas, and empty pieces are kept: "a," gives "a" and "",
// and an empty para gives one empty piece. Callers rely on this when they read piece 0 unchecked.
std::vector<std::string> splitPara(const std::string& para)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto comma = para.find(','); comma != std::string::npos; comma = para.find(',', start)) {
        pieces.push_back(para.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(para.substr(start));
    return pieces;
}

int faceNumber(const std::string& expression)
{
    static const std::pair<const char*, int> kFaces[] = {
        {"ノーマル", 1}, {"応援", 2}, {"にらむ", 2}, {"投げる", 2}, {"しょんぼり", 3}, {"叫ぶ", 3},
        {"がんばる", 4}, {"怒る", 4}, {"うふふ", 5}, {"涙", 5},     {"黒いうふふ", 6}, {"号泣", 6}};
    for (const auto& [name, face] : kFaces)
        if (expression == name) return face;
    // Digits stand for themselves. A name that is neither listed nor a number becomes 0, which is
    // below the first face, 1.
    return std::atoi(expression.c_str());
}

} // namespace content
