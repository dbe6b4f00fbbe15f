#include "Json.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

namespace {

const Json& nothing()
{
    static const Json empty;
    return empty;
}

class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool value(Json& out)
    {
        blanks();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return object(out);
        if (c == '[') return array(out);
        if (c == '"') return out.kind = Json::Kind::String, string(out.text);
        if (word("true")) return out.kind = Json::Kind::Bool, out.boolean = true, true;
        if (word("false")) return out.kind = Json::Kind::Bool, out.boolean = false, true;
        if (word("null")) return out.kind = Json::Kind::Null, true;
        return number(out);
    }
    bool finished()
    {
        blanks();
        return at_ == text_.size();
    }

private:
    void blanks()
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }
    bool word(const char* expected)
    {
        const std::string w(expected);
        if (text_.compare(at_, w.size(), w) != 0) return false;
        at_ += w.size();
        return true;
    }
    bool take(char c)
    {
        blanks();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool number(Json& out)
    {
        const char* start = text_.c_str() + at_;
        char* end = nullptr;
        out.number = std::strtod(start, &end);
        if (end == start) return false;
        at_ += static_cast<std::size_t>(end - start);
        out.kind = Json::Kind::Number;
        return true;
    }
    void appendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool string(std::string& out)
    {
        if (!take('"')) return false;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            c = text_[at_++];
            switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u':
                if (at_ + 4 > text_.size()) return false;
                appendUtf8(out, static_cast<unsigned>(std::stoul(text_.substr(at_, 4), nullptr, 16)));
                at_ += 4;
                break;
            default: out += c;
            }
        }
        return take('"');
    }
    bool array(Json& out)
    {
        out.kind = Json::Kind::Array;
        take('[');
        if (take(']')) return true;
        do {
            Json item;
            if (!value(item)) return false;
            out.items.push_back(std::move(item));
        } while (take(','));
        return take(']');
    }
    bool object(Json& out)
    {
        out.kind = Json::Kind::Object;
        take('{');
        if (take('}')) return true;
        do {
            blanks();
            std::string key;
            if (!string(key) || !take(':')) return false;
            Json item;
            if (!value(item)) return false;
            out.fields[key] = std::move(item);
        } while (take(','));
        return take('}');
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

} // namespace

const Json& Json::operator[](const std::string& key) const
{
    const auto found = fields.find(key);
    return found == fields.end() ? nothing() : found->second;
}

const Json& Json::operator[](std::size_t index) const { return index < items.size() ? items[index] : nothing(); }

std::optional<Json> parseJson(const std::string& text)
{
    Reader reader(text);
    Json result;
    if (!reader.value(result) || !reader.finished()) return std::nullopt;
    return result;
}

std::optional<Json> readJsonFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseJson(text.str());
}

const Json* findNodeByName(const Json& node, const std::string& name)
{
    if (node["name"].text == name) return &node;
    for (const Json& child : node["children"].items) {
        if (const Json* found = findNodeByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace e2e
