/*
 * Joins prefixes and suffixes into key strings and keeps the per-index ones in one shared set, so
 * repeated lookups return views.
 */
#include "state/SaveKeys.h"

namespace savekeys {

std::string indexed(std::string_view prefix, int index)
{
    std::string key(prefix);
    key += '_';
    key += std::to_string(index);
    return key;
}

std::string perScript(std::string_view prefix, std::string_view script)
{
    std::string key(prefix);
    key += '_';
    key += script;
    return key;
}

IndexedKeys::IndexedKeys(std::string_view prefix, int first, int last) : prefix_(prefix), first_(first)
{
    for (int index = first; index <= last; ++index)
        keys_.push_back(indexed(prefix, index));
}

std::string_view IndexedKeys::operator()(int index) const
{
    // With first_ 1, index 24 is slot 23, while index 0 gives slot -1 and goes to others_.
    const int slot = index - first_;
    if (slot >= 0 && slot < static_cast<int>(keys_.size())) return keys_[static_cast<size_t>(slot)];
    auto found = others_.find(index);
    // Rehashing an unordered_map leaves its elements in place, so earlier views survive this
    // insertion.
    if (found == others_.end()) found = others_.emplace(index, indexed(prefix_, index)).first;
    return found->second;
}

const IndexedKeySet& keys()
{
    static const IndexedKeySet set;
    return set;
}

} // namespace savekeys
