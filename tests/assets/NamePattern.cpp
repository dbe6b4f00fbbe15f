/*
 * Expands brace groups from left to right by recursion: the first group is turned into its
 * choices, the text after it is expanded on its own, and the two are combined. The leftmost group
 * therefore changes slowest in the result.
 */
#include "assets/NamePattern.h"

#include <cstdio>
#include <optional>

namespace assets {
namespace {

// The choices of one brace group's inner text.
std::optional<std::vector<std::string>> choicesOf(const std::string& inner)
{
    std::vector<std::string> choices;
    const auto dash = inner.find('-');
    // A comma takes precedence over a dash, so "a-b,c" is the two choices "a-b" and "c". A leading
    // dash does not make a range either: "-5" is a single choice.
    if (inner.find(',') == std::string::npos && dash != std::string::npos && dash > 0) {
        const std::string first = inner.substr(0, dash), last = inner.substr(dash + 1);
        if (first.find_first_not_of("0123456789") != std::string::npos || last.empty() ||
            last.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int from = std::stoi(first), to = std::stoi(last);
        if (from > to) return std::nullopt;
        for (int n = from; n <= to; ++n) {
            char text[32];
            // The width is the length of the first bound: "01-03" gives 01, 02, 03, while "8-10"
            // has width 1 and gives 8, 9, 10.
            std::snprintf(text, sizeof text, "%0*d", static_cast<int>(first.size()), n);
            choices.emplace_back(text);
        }
        return choices;
    }
    size_t start = 0;
    while (true) {
        const auto comma = inner.find(',', start);
        // At the last choice comma is npos, and substr cuts the oversized length down to the end
        // of the text. Empty choices are kept, so "a," gives "a" and "".
        choices.push_back(inner.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return choices;
}

} // namespace

std::vector<std::string> expandPattern(const std::string& pattern)
{
    const auto open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const auto close = pattern.find('}', open);
    if (close == std::string::npos) return {pattern};
    const auto choices = choicesOf(pattern.substr(open + 1, close - open - 1));
    // Returns before the rest is expanded, so valid groups after a malformed one stay as written
    // too. A malformed group after a valid one is kept literally in each name.
    if (!choices) return {pattern};
    std::vector<std::string> names;
    const auto rests = expandPattern(pattern.substr(close + 1));
    for (const auto& choice : *choices)
        for (const auto& rest : rests)
            names.push_back(pattern.substr(0, open) + choice + rest);
    return names;
}

} // namespace assets
