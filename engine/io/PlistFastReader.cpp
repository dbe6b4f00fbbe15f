#include "engine/io/PlistFastReader.h"

#include "engine/io/PlistNumbers.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::plist::detail {

namespace {
// Same limit as the tree reader: deeper lists are refused there.
constexpr int kMaxDepth = 256;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

class PlainFormReader {
public:
    explicit PlainFormReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool readDocument(ValueMap& root)
    {
        skipBom();
        skipSpace();
        if (expect("<?xml") && !skipAttributes("?>")) return false;
        skipSpace();
        if (startsWith("<!DOCTYPE") && !skipDocumentType()) return false;
        skipSpace();
        if (!expect("<plist") || !skipAttributes(">")) return false;
        skipSpace();
        bool empty = false;
        if (readTag(empty) != Tag::Dict) return false;
        if (!empty && !readDict(root, 1)) return false;
        skipSpace();
        if (!expect("</plist>")) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    void skipBom()
    {
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
    }
    // Indentation is a line end and a few tabs: eight letters are looked at at once.
    void skipSpace()
    {
        if constexpr (std::endian::native == std::endian::little) {
            for (; end_ - at_ >= 8; at_ += 8) {
                uint64_t word = 0;
                std::memcpy(&word, at_, sizeof word);
                if (const uint64_t found = nonSpaceBytesIn(word)) {
                    at_ += std::countr_zero(found) / 8;
                    return;
                }
            }
        }
        while (at_ < end_ && isSpace(*at_))
            ++at_;
    }
    bool startsWith(std::string_view prefix) const
    {
        return static_cast<size_t>(end_ - at_) >= prefix.size() && std::memcmp(at_, prefix.data(), prefix.size()) == 0;
    }
    // Literal markers compare with their length known, so the comparison stays in line.
    template <size_t N> bool expect(const char (&literal)[N])
    {
        constexpr size_t length = N - 1;
        if (static_cast<size_t>(end_ - at_) < length || std::memcmp(at_, literal, length) != 0) return false;
        at_ += length;
        return true;
    }
    static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
    static bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

    // The attributes of the declaration or the list's tag, up to `close`: each after
    // white space, as name="value" or name='value'. Anything else, and values with
    // markup or entities, are left to the full parser.
    bool skipAttributes(std::string_view close)
    {
        for (;;) {
            const char* before = at_;
            skipSpace();
            if (startsWith(close)) {
                at_ += close.size();
                return true;
            }
            if (at_ == before || at_ == end_ || !isNameStart(*at_)) return false;
            while (at_ < end_ && isNameChar(*at_))
                ++at_;
            skipSpace();
            if (!expect("=")) return false;
            skipSpace();
            if (at_ == end_ || (*at_ != '"' && *at_ != '\'') || !skipQuoted()) return false;
        }
    }

    // The document type as plain lists have it: names and quoted texts after white
    // space. An internal subset ("[...]") and anything else go to the full parser.
    bool skipDocumentType()
    {
        if (!expect("<!DOCTYPE")) return false;
        for (;;) {
            const char* before = at_;
            skipSpace();
            if (at_ < end_ && *at_ == '>') {
                ++at_;
                return true;
            }
            if (at_ == before || at_ == end_) return false;
            if (*at_ == '"' || *at_ == '\'') {
                if (!skipQuoted()) return false;
            } else if (isNameChar(*at_)) {
                while (at_ < end_ && isNameChar(*at_))
                    ++at_;
            } else {
                return false;
            }
        }
    }

    // A quoted text from its opening quote to past its closing one; markup, entities
    // and NUL bytes (never XML: the full parser stops at them) are declined.
    bool skipQuoted()
    {
        const char quote = *at_++;
        for (; at_ < end_ && *at_ != quote; ++at_)
            if (*at_ == '<' || *at_ == '&' || *at_ == '\0') return false;
        if (at_ == end_) return false;
        ++at_;
        return true;
    }

    enum class Tag { Key, String, Integer, Real, True, False, Dict, Array, CloseDict, CloseArray, Unknown };

    // Reads "<name" up to and including its ">" (an empty element sets `empty`).
    Tag readTag(bool& empty)
    {
        empty = false;
        if (end_ - at_ < 3 || *at_ != '<') return Tag::Unknown;
        ++at_;
        Tag tag = Tag::Unknown;
        switch (*at_) {
        case '/':
            if (expect("/dict>")) return Tag::CloseDict;
            if (expect("/array>")) return Tag::CloseArray;
            return Tag::Unknown;
        case 'k': tag = expect("key") ? Tag::Key : Tag::Unknown; break;
        case 's': tag = expect("string") ? Tag::String : Tag::Unknown; break;
        case 'i': tag = expect("integer") ? Tag::Integer : Tag::Unknown; break;
        case 'r': tag = expect("real") ? Tag::Real : Tag::Unknown; break;
        case 't': tag = expect("true") ? Tag::True : Tag::Unknown; break;
        case 'f': tag = expect("false") ? Tag::False : Tag::Unknown; break;
        case 'd': tag = expect("dict") ? Tag::Dict : Tag::Unknown; break;
        case 'a': tag = expect("array") ? Tag::Array : Tag::Unknown; break;
        default: return Tag::Unknown;
        }
        if (tag == Tag::Unknown) return tag;
        if (at_ < end_ && *at_ == '>') {
            ++at_;
            return tag;
        }
        skipSpace();
        if (expect("/>")) {
            empty = true;
            return tag;
        }
        return expect(">") ? tag : Tag::Unknown;
    }

    // The end of the plain run of text from here: the next '<', '&', '\r' or NUL.
    const char* plainRunEnd() const
    {
        const char* at = at_;
#if defined(__SSE2__)
        // Sixteen letters at a time where the processor has the instructions: most
        // keys and short texts end within the first look.
        for (; end_ - at >= 16; at += 16) {
            const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i stops = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(letters, _mm_set1_epi8('<')), _mm_cmpeq_epi8(letters, _mm_set1_epi8('&'))),
                _mm_or_si128(_mm_cmpeq_epi8(letters, _mm_set1_epi8('\r')),
                             _mm_cmpeq_epi8(letters, _mm_setzero_si128())));
            if (const int found = _mm_movemask_epi8(stops)) return at + std::countr_zero(static_cast<unsigned>(found));
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            for (; end_ - at >= 8; at += 8) {
                uint64_t word = 0;
                std::memcpy(&word, at, sizeof word);
                if (const uint64_t found = stopBytesIn(word)) return at + std::countr_zero(found) / 8;
            }
        }
        for (; at < end_; ++at)
            if (*at == '<' || *at == '&' || *at == '\r' || *at == '\0') return at;
        return end_;
    }

    // Eight letters at a time: the high bit of each byte that is '<', '&', '\r' or NUL.
    // Above a match a byte may be flagged wrongly, so only the lowest flag counts.
    static uint64_t stopBytesIn(uint64_t word)
    {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighBits = 0x8080808080808080ULL;
        const auto zeroBytes = [](uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
        return zeroBytes(word ^ (kOnes * '<')) | zeroBytes(word ^ (kOnes * '&')) | zeroBytes(word ^ (kOnes * '\r')) |
               zeroBytes(word);
    }

    // The high bit of each byte that is neither a space, a tab nor a line end. Exact in
    // every byte (no borrows between bytes), as the first non-space must be found.
    static uint64_t nonSpaceBytesIn(uint64_t word)
    {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
        constexpr uint64_t kHighBits = 0x8080808080808080ULL;
        const auto zeroBytes = [](uint64_t x) { return ~(((x & kLowBits) + kLowBits) | x) & kHighBits; };
        return ~(zeroBytes(word ^ (kOnes * ' ')) | zeroBytes(word ^ (kOnes * '\t')) |
                 zeroBytes(word ^ (kOnes * '\n'))) &
               kHighBits;
    }

    // The element's text up to its closing marker, entities decoded. The text is seen
    // in place when it has no entity, else in the reader's scratch text, which the
    // next call reuses.
    template <size_t N> bool readText(const char (&closing)[N], std::string_view& out)
    {
        const char* stop = plainRunEnd();
        if (stop == end_ || *stop == '<') {
            out = std::string_view(at_, static_cast<size_t>(stop - at_));
            at_ = stop;
            return expect(closing);
        }
        scratch_.assign(at_, stop);
        at_ = stop;
        while (at_ < end_ && *at_ == '&') {
            if (!decodeEntity(scratch_)) return false;
            stop = plainRunEnd();
            scratch_.append(at_, stop);
            at_ = stop;
        }
        out = scratch_;
        return expect(closing);
    }

    bool decodeEntity(std::string& out)
    {
        static constexpr std::pair<std::string_view, char> named[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [entity, character] : named)
            if (startsWith(entity)) {
                at_ += entity.size();
                out += character;
                return true;
            }
        if (!expect("&#")) return false;
        const bool hex = expect("x");
        uint32_t code = 0;
        const char* digits = at_;
        while (at_ < end_ && *at_ != ';' && at_ - digits < 8) {
            const char c = *at_++;
            const int digit = (c >= '0' && c <= '9')          ? c - '0'
                              : hex && (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : hex && (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                              : -1;
            if (digit < 0) return false;
            code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        }
        if (at_ == digits || !expect(";") || code == 0 || code > 0x10FFFF) return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        appendUtf8(out, code);
        return true;
    }

    static void appendUtf8(std::string& out, uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A number written plainly, its closing marker right after its digits (as every
    // writer writes it), read where it stands: its digits are seen once, not first
    // scanned for the element's end. Anything else is left where it was.
    template <class Number, size_t N>
    bool readInPlace(const char* (*readPrefix)(const char*, const char*, Number&), const char (&closing)[N], Value& out)
    {
        Number number{};
        const char* digitsEnd = readPrefix(at_, end_, number);
        constexpr size_t length = N - 1;
        if (!digitsEnd || static_cast<size_t>(end_ - digitsEnd) < length ||
            std::memcmp(digitsEnd, closing, length) != 0)
            return false;
        at_ = digitsEnd + length;
        out = Value(number);
        return true;
    }

    // Reals are most of a table's values: a plain `<real>` element is matched whole,
    // with no tag reading in between. Anything else is left where it was.
    bool readPlainRealElement(double& number)
    {
        if (!startsWith("<real>")) return false;
        const char* digitsEnd = readRealPrefix(at_ + 6, end_, number);
        constexpr std::string_view closing = "</real>";
        if (!digitsEnd || static_cast<size_t>(end_ - digitsEnd) < closing.size() ||
            std::memcmp(digitsEnd, closing.data(), closing.size()) != 0)
            return false;
        at_ = digitsEnd + closing.size();
        return true;
    }

    // One value whose opening tag has been read.
    bool readValue(Tag tag, bool empty, Value& out, int depth)
    {
        if (depth > kMaxDepth) return false;
        std::string_view text;
        switch (tag) {
        case Tag::True: return empty || expect("</true>") ? (out = Value(true), true) : false;
        case Tag::False: return empty || expect("</false>") ? (out = Value(false), true) : false;
        case Tag::Dict: return empty ? (out.asValueMap(), true) : readDict(out.asValueMap(), depth + 1);
        case Tag::Array: return empty ? (out.asValueVector(), true) : readArray(out.asValueVector(), depth + 1);
        case Tag::String:
            if (!empty && !readText("</string>", text)) return false;
            out = Value(std::string(text));
            return true;
        case Tag::Integer:
            if (!empty && readInPlace(&readIntegerPrefix, "</integer>", out)) return true;
            if (!empty && !readText("</integer>", text)) return false;
            out = Value(readInteger(numberText(text)));
            return true;
        case Tag::Real:
            if (!empty && readInPlace(&readRealPrefix, "</real>", out)) return true;
            if (!empty && !readText("</real>", text)) return false;
            out = Value(readReal(numberText(text)));
            return true;
        default: return false;
        }
    }

    bool readDict(ValueMap& map, int depth)
    {
        for (;;) {
            skipSpace();
            if (!startsWith("<key")) return atDictEnd();
            std::string_view key;
            if (!readKey(key)) return false;
            // A repeated key keeps its last value, as the tree reader does.
            // The entry's key is built from the letters in place, with no copy between.
            auto [slot, inserted] =
                map.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
            if (!inserted) slot->second = Value();
            skipSpace();
            double number = 0;
            if (readPlainRealElement(number)) {
                slot->second = Value(number);
                continue;
            }
            bool empty = false;
            const Tag valueTag = readTag(empty);
            if (valueTag == Tag::Key || valueTag == Tag::CloseDict || valueTag == Tag::CloseArray ||
                valueTag == Tag::Unknown)
                return false;
            if (!readValue(valueTag, empty, slot->second, depth + 1)) return false;
        }
    }

    // A key element's text, from its opening tag on.
    bool readKey(std::string_view& key)
    {
        if (expect("<key>")) return readText("</key>", key);
        bool empty = false;
        return readTag(empty) == Tag::Key && (empty || readText("</key>", key));
    }

    // The dict's closing tag; anything else in place of a key (a stray value, a key
    // without value) is left to the full parser's rules.
    bool atDictEnd()
    {
        bool empty = false;
        return readTag(empty) == Tag::CloseDict;
    }

    // The array is reserved at the length of the last array read at its nesting
    // level (tables repeat their shapes: a hundred levels, then a hundred more), so
    // it is mostly allocated once and its elements are read in place.
    bool readArray(ValueVector& vector, int depth)
    {
        if (lengthHints_.size() <= static_cast<size_t>(arrayLevel_)) lengthHints_.resize(arrayLevel_ + 1, 0);
        vector.reserve(lengthHints_[static_cast<size_t>(arrayLevel_)]);
        ++arrayLevel_;
        const bool complete = readArrayItems(vector, depth);
        --arrayLevel_;
        lengthHints_[static_cast<size_t>(arrayLevel_)] = vector.size();
        // A short array after a long one gives back what it does not use.
        if (vector.capacity() > 2 * vector.size() + 8) vector.shrink_to_fit();
        return complete;
    }

    bool readArrayItems(ValueVector& items, int depth)
    {
        for (;;) {
            skipSpace();
            double number = 0;
            if (readPlainRealElement(number)) {
                items.emplace_back(number);
                continue;
            }
            bool empty = false;
            const Tag tag = readTag(empty);
            if (tag == Tag::CloseArray) return true;
            if (tag == Tag::Key || tag == Tag::CloseDict || tag == Tag::Unknown) return false;
            if (!readValue(tag, empty, items.emplace_back(), depth + 1)) return false;
        }
    }

    const char* at_;
    const char* end_;
    std::string scratch_;
    // The length of the last array read at each nesting level of arrays.
    std::vector<size_t> lengthHints_;
    int arrayLevel_ = 0;
};
} // namespace

std::optional<ValueMap> readPlainForm(std::string_view xml)
{
    ValueMap root;
    PlainFormReader reader(xml);
    if (!reader.readDocument(root)) return std::nullopt;
    return root;
}

} // namespace eng::plist::detail
