/*
 * Turns a binary property list into a value map. The input passes a check of its leading magic and
 * its size, libplist parses it into a node tree, and two mutually recursive converters copy that
 * tree into values before it is freed. A failure at any level travels up as false and discards the
 * whole result, while kinds without a counterpart are merely left out. Builds without libplist get
 * a reader that returns nothing.
 */
#include "engine/io/PlistBinary.h"

#include <cstdlib>
#include <limits>

#ifdef PEACE_HAVE_LIBPLIST
#include <plist/plist.h>
#endif

namespace eng::plist::detail {

namespace {
constexpr std::string_view kMagic = "bplist00";
} // namespace

// substr clamps to the data's length, so shorter or empty input compares unequal instead of
// reading past its end.
bool looksBinary(std::string_view data) { return data.substr(0, kMagic.size()) == kMagic; }

#ifdef PEACE_HAVE_LIBPLIST

namespace {

// As deep as the XML reader goes; deeper is no game data.
constexpr int kMaxDepth = 256;

// Frees what libplist hands out with malloc.
struct Freed {
    char* text = nullptr;
    ~Freed() { std::free(text); }
};

bool convert(plist_t node, Value& out, int depth);

bool convertDict(plist_t node, ValueMap& map, int depth)
{
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    if (!iterator) return false;
    bool whole = true;
    for (;;) {
        // Declared inside the loop so that each key is freed on every way out of a pass, breaks
        // included.
        Freed key;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key.text, &item);
        if (!item || !key.text) break;
        Value value;
        if (!convert(item, value, depth + 1)) {
            whole = false;
            // Leaves the loop rather than the function, so the iterator is still freed.
            break;
        }
        // Kinds with no place in a value map (dates, data) leave their key out, as in XML.
        if (!value.isNull()) map[key.text] = std::move(value);
    }
    std::free(iterator);
    return whole;
}

bool convert(plist_t node, Value& out, int depth)
{
    // The root's values come in at depth 2; one at depth 257 fails the whole list.
    if (depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        out = Value(flag != 0);
        return true;
    }
    case PLIST_UINT: {
        // Eight-byte integers are stored signed: a negative one comes back as its bits.
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        // All 64 bits set, for example, become -1.
        out = Value(static_cast<int64_t>(bits));
        return true;
    }
    case PLIST_REAL: {
        double real = 0;
        plist_get_real_val(node, &real);
        out = Value(real);
        return true;
    }
    case PLIST_STRING: {
        Freed text;
        plist_get_string_val(node, &text.text);
        out = Value(std::string(text.text ? text.text : ""));
        return true;
    }
    case PLIST_ARRAY: {
        ValueVector& items = out.asValueVector();
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i) {
            Value item;
            if (!convert(plist_array_get_item(node, i), item, depth + 1)) return false;
            // Dropped items leave no gap: 1, a date, 2 becomes 1, 2.
            if (!item.isNull()) items.push_back(std::move(item));
        }
        return true;
    }
    case PLIST_DICT: return convertDict(node, out.asValueMap(), depth);
    // True with `out` untouched: the null value tells the caller to skip it, not to fail.
    default: return true; // dates, data, identifiers: nothing the game reads
    }
}

} // namespace

std::optional<ValueMap> readBinaryForm(std::string_view data)
{
    // libplist is given a 32-bit length, so larger data is refused before the cast could cut it
    // short.
    if (!looksBinary(data) || data.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    plist_t root = nullptr;
    plist_from_bin(data.data(), static_cast<uint32_t>(data.size()), &root);
    if (!root) return std::nullopt;
    std::optional<ValueMap> map;
    if (plist_get_node_type(root) == PLIST_DICT) {
        ValueMap read;
        if (convertDict(root, read, 1)) map = std::move(read);
    }
    plist_free(root);
    return map;
}

#else

std::optional<ValueMap> readBinaryForm(std::string_view) { return std::nullopt; }

#endif

} // namespace eng::plist::detail
