#include "engine/io/PlistFastReader.h"

#include "engine/io/PlistNumbers.h"

#include <cstring>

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
        if (startsWith("<?xml") && !skipPast("?>")) return false;
        skipSpace();
        if (startsWith("<!DOCTYPE") && !skipDocumentType()) return false;
        skipSpace();
        if (!startsWith("<plist") || !skipPast(">") || at_[-2] == '/') return false;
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
    void skipSpace()
    {
        while (at_ < end_ && isSpace(*at_))
            ++at_;
    }
    bool startsWith(std::string_view prefix) const
    {
        return static_cast<size_t>(end_ - at_) >= prefix.size() && std::memcmp(at_, prefix.data(), prefix.size()) == 0;
    }
    bool expect(std::string_view prefix)
    {
        if (!startsWith(prefix)) return false;
        at_ += prefix.size();
        return true;
    }
    bool skipPast(std::string_view marker)
    {
        const std::string_view rest(at_, static_cast<size_t>(end_ - at_));
        const size_t found = rest.find(marker);
        if (found == std::string_view::npos) return false;
        at_ += found + marker.size();
        return true;
    }
    // A document type with an internal subset ("[...]") is left to the full parser.
    bool skipDocumentType()
    {
        while (at_ < end_ && *at_ != '>') {
            if (*at_ == '[') return false;
            ++at_;
        }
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

    // The end of the plain run of text from here: the next '<', '&' or '\r'.
    const char* plainRunEnd() const
    {
        const auto* less = static_cast<const char*>(std::memchr(at_, '<', static_cast<size_t>(end_ - at_)));
        const char* stop = less ? less : end_;
        const auto* amp = static_cast<const char*>(std::memchr(at_, '&', static_cast<size_t>(stop - at_)));
        if (amp) stop = amp;
        const auto* cr = static_cast<const char*>(std::memchr(at_, '\r', static_cast<size_t>(stop - at_)));
        return cr ? cr : stop;
    }

    // The element's text up to "</name>", entities decoded.
    bool readText(std::string_view closing, std::string& out)
    {
        const char* stop = plainRunEnd();
        out.assign(at_, stop);
        at_ = stop;
        while (at_ < end_ && *at_ == '&') {
            if (!decodeEntity(out)) return false;
            stop = plainRunEnd();
            out.append(at_, stop);
            at_ = stop;
        }
        return expect(closing);
    }

    bool decodeEntity(std::string& out)
    {
        static constexpr std::pair<std::string_view, char> named[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [entity, character] : named)
            if (expect(entity)) {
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

    static std::string_view closingOf(Tag tag)
    {
        switch (tag) {
        case Tag::Key: return "</key>";
        case Tag::String: return "</string>";
        case Tag::Integer: return "</integer>";
        case Tag::Real: return "</real>";
        default: return "";
        }
    }

    // One value whose opening tag has been read.
    bool readValue(Tag tag, bool empty, Value& out, int depth)
    {
        if (depth > kMaxDepth) return false;
        switch (tag) {
        case Tag::True: return empty || expect("</true>") ? (out = Value(true), true) : false;
        case Tag::False: return empty || expect("</false>") ? (out = Value(false), true) : false;
        case Tag::Dict: return empty ? (out.asValueMap(), true) : readDict(out.asValueMap(), depth + 1);
        case Tag::Array: return empty ? (out.asValueVector(), true) : readArray(out.asValueVector(), depth + 1);
        case Tag::String: {
            std::string text;
            if (!empty && !readText(closingOf(tag), text)) return false;
            out = Value(std::move(text));
            return true;
        }
        case Tag::Integer:
        case Tag::Real: {
            if (!empty && !readText(closingOf(tag), scratch_)) return false;
            if (empty) scratch_.clear();
            out =
                tag == Tag::Integer ? Value(readInteger(numberText(scratch_))) : Value(readReal(numberText(scratch_)));
            return true;
        }
        default: return false;
        }
    }

    bool readDict(ValueMap& map, int depth)
    {
        std::string key;
        for (;;) {
            skipSpace();
            bool empty = false;
            const Tag tag = readTag(empty);
            if (tag == Tag::CloseDict) return true;
            // Anything but a key/value pair (a stray value, a key without value) is
            // left to the full parser's rules.
            if (tag != Tag::Key) return false;
            key.clear();
            if (!empty && !readText("</key>", key)) return false;
            skipSpace();
            const Tag valueTag = readTag(empty);
            if (valueTag == Tag::Key || valueTag == Tag::CloseDict || valueTag == Tag::CloseArray ||
                valueTag == Tag::Unknown)
                return false;
            Value& slot = map[key];
            slot = Value();
            if (!readValue(valueTag, empty, slot, depth + 1)) return false;
        }
    }

    bool readArray(ValueVector& vector, int depth)
    {
        for (;;) {
            skipSpace();
            bool empty = false;
            const Tag tag = readTag(empty);
            if (tag == Tag::CloseArray) return true;
            if (tag == Tag::Key || tag == Tag::CloseDict || tag == Tag::Unknown) return false;
            if (!readValue(tag, empty, vector.emplace_back(), depth + 1)) return false;
        }
    }

    const char* at_;
    const char* end_;
    std::string scratch_;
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
