/*
 * Keeps one table of tag prefixes and their makers, and builds an instruction with the first
 * prefix that fits.
 */
#include "widgets/LabelTags.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, label_tags::Maker>>& table()
{
    static std::vector<std::pair<std::string, label_tags::Maker>> makers;
    return makers;
}

} // namespace

namespace label_tags {

void add(std::string_view prefix, Maker maker)
{
    for (auto& [known, knownMaker] : table()) {
        if (known == prefix) {
            // Replacing in place keeps the prefix's turn in the search order.
            knownMaker = maker;
            return;
        }
    }
    table().emplace_back(prefix, maker);
}

EventBase* make(const std::string& tag, int index)
{
    for (const auto& [prefix, maker] : table()) {
        // With "AB" added before "ABC", the tag "ABC=1" goes to the maker of "AB".
        if (tag.compare(0, prefix.size(), prefix) == 0) return maker(index, tag);
    }
    return nullptr;
}

} // namespace label_tags
