#include "engine/io/PlistFastReader.h"

#include "engine/io/Plist.h"
#include "engine/io/PlistNumbers.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;
namespace plist = eng::plist;
namespace detail = eng::plist::detail;

namespace {
// Puts a body into the usual declaration, doctype and plist element, so a case varies the content
// alone and a refusal comes from the body, not the frame.
std::string document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// A small map with the awkward values in it: an integer past 32 bits, a real with no exact binary
// form, a string of spaces, an empty string, empty containers, and text that mixes multi-byte
// letters with markup that needs escaping.
ValueMap sample()
{
    ValueMap row{{"text", Value("「ようこそ」&<b>")}, {"command", Value("")}};
    // The shift is done on int64_t because 1 << 40 does not fit a 32-bit int.
    return ValueMap{{"n", Value(int64_t{1} << 40)},
                    {"r", Value(0.1)},
                    {"t", Value(true)},
                    {"f", Value(false)},
                    {"s", Value("   ")},
                    {"rows", Value(ValueVector{Value(row), Value(ValueMap{})})},
                    {"empty", Value(ValueVector{})},
                    {"nested", Value(ValueMap{{"x", Value(-3)}})}};
}
} // namespace

// Our own files and other tools' plain lists take the quick road and read exactly as
// the full parser reads them.
TEST(PlistFastReader, ReadsPlainListsLikeTheFullParser)
{
    const std::string cases[] = {
        plist::serialize(sample()),
        document("<dict><key>a</key><integer> +12 </integer><key>b</key><real>2.5E2</real>"
                 "<key>c</key><integer>1e3</integer><key>d</key><string/><key>e</key><true/></dict>"),
        document("<dict>\n\t<key>&#x65E5;&#26412;</key>\n\t<string>&amp;&lt;&gt;&quot;&apos;</string>\n</dict>"),
        document("<dict><key>twice</key><integer>1</integer><key>twice</key><integer>2</integer></dict>"),
        document("<dict/>"),
        // Arrays within arrays, with dicts between the levels and empty ones beside.
        document("<dict><key>grid</key><array><array><integer>1</integer><array><dict><key>k</key><array>"
                 "<real>0.5</real><array/></array></dict></array><integer>2</integer></array><array/>"
                 "<array><string>z</string></array></array><key>after</key><array><true/></array></dict>"),
        // Numbers read where they stand and those that are not plain digits, side by side.
        document("<dict><key>a</key><array><real>1.5abc</real><real> 2</real><real>+3</real><real>-0.25</real>"
                 "<real>inf</real><real>1e400</real><real>x</real><integer>99999999999999999999</integer>"
                 "<integer>-7</integer><integer>12.5</integer><integer>3 </integer></array></dict>"),
        // Arrays of one depth, long then short then long, as the lengths carried over see them.
        document("<dict><key>a</key><array><array><integer>1</integer><integer>2</integer><integer>3</integer>"
                 "</array><array/><array><integer>4</integer></array><array><integer>5</integer><integer>6"
                 "</integer></array></array></dict>"),
    };
    for (const std::string& text : cases) {
        const auto quick = detail::readPlainForm(text);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_EQ(*quick, detail::parseWithDom(text)) << text;
    }
    EXPECT_EQ(*detail::readPlainForm(plist::serialize(sample())), sample());
}

// Texts are searched for markup several letters at a time (sixteen, then eight, then
// one): an entity or a carriage return is found at every place in a text, next to
// multi-byte letters too.
TEST(PlistFastReader, FindsEntitiesAndLineEndsAtEveryOffset)
{
    for (size_t offset = 0; offset <= 40; ++offset) {
        const std::string before(offset, 'x');
        const std::string after = "ひめ" + std::string(40 - offset, 'y');
        const std::string withEntity =
            document("<dict><key>k</key><string>" + before + "&amp;" + after + "</string></dict>");
        const auto quick = detail::readPlainForm(withEntity);
        ASSERT_TRUE(quick.has_value()) << offset;
        EXPECT_EQ(quick->at("k").asString(), before + "&" + after) << offset;

        const std::string withReturn =
            document("<dict><key>k</key><string>" + before + "\r" + after + "</string></dict>");
        EXPECT_FALSE(detail::readPlainForm(withReturn).has_value()) << offset;
        EXPECT_EQ(plist::parse(withReturn).at("k").asString(), before + "\n" + after) << offset;
    }
}

// Anything unusual is declined, so the full parser's rules decide.
TEST(PlistFastReader, DeclinesWhatItDoesNotKnow)
{
    // Declining is not a verdict on the text: the comment, CDATA and date cases are well-formed
    // and left to the full parser, while others are broken or no list at all.
    const std::string cases[] = {
        document("<!-- note --><dict/>"),
        document("<dict><key>a</key><string>x<![CDATA[y]]></string></dict>"),
        document("<dict><key>a</key><date>2024-01-01T00:00:00Z</date></dict>"),
        document("<dict><key>a</key>\r\n<string>x</string></dict>"),
        document("<dict><integer>1</integer></dict>"),
        document("<dict><key>a</key><string>&unknown;</string></dict>"),
        document("<array/>"),
        "<plist><dict><key>a</key><integer>1</integer>",
        "",
        "not xml at all",
        // Broken frames around a well-formed list.
        "<?xml version=\"1.0\" " + std::string(1, '\0') + "?>\n<plist version=\"1.0\"><dict/></plist>",
        "<?xml version=\"1.0\"?>\n<plist versi&n=\"1.0\"><dict/></plist>",
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"x=\"2\"><dict/></plist>",
        "<!DOCTYPE<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict/></plist>",
        "<plistx version=\"1.0\"><dict/></plist>",
        "<plist/>",
        document("<dict><key>a</key><string>x" + std::string(1, '\0') + "y</string></dict>"),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(detail::readPlainForm(text).has_value()) << text;
}

// Lists with random damage: whenever the quick reader takes one, it reads what the
// full parser reads.
TEST(PlistFastReader, AgreesWithTheFullParserOnDamagedLists)
{
    // Tags, parts of tags, entities and number parts, chosen to hit the grammar more often than
    // random bytes would. The zero byte is built by count, because a literal converted to
    // std::string would end at it and give an empty piece.
    static const std::string pieces[] = {"<",
                                         ">",
                                         "/",
                                         "&",
                                         "&amp;",
                                         "&#65;",
                                         "\"",
                                         "'",
                                         "=",
                                         " ",
                                         "\r",
                                         "\n",
                                         std::string(1, '\0'),
                                         "<dict>",
                                         "</dict>",
                                         "<key>",
                                         "</key>",
                                         "<array/>",
                                         "<!DOCTYPE",
                                         "?>",
                                         "<![CDATA[",
                                         "x",
                                         "1",
                                         ".",
                                         "e9"};
    const std::string original = plist::serialize(sample());
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    int taken = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = original;
        for (int change = static_cast<int>(random() % 3) + 1; change > 0; --change) {
            // The position is below the size, so insert, erase and replace stay in range, and
            // erase clips its count at the end. At most three erasures of up to 9 bytes cannot
            // empty the text, so the modulus is not zero.
            const size_t at = random() % text.size();
            const std::string& piece = pieces[random() % std::size(pieces)];
            switch (random() % 3) {
            case 0: text.insert(at, piece); break;
            case 1: text.erase(at, piece.size()); break;
            // Swaps a single byte, which may cut a multi-byte letter in two.
            default: text.replace(at, 1, piece); break;
            }
        }
        const auto quick = detail::readPlainForm(text);
        // Declining is allowed for any damaged text; only a list that was taken has to be right.
        if (!quick) continue;
        ++taken;
        ASSERT_EQ(plist::serialize(*quick), plist::serialize(detail::parseWithDom(text))) << text;
    }
    EXPECT_GT(taken, 100); // the damage left many lists readable, so the check had work
}

TEST(PlistFastReader, EveryTruncationIsDeclined)
{
    const std::string whole = plist::serialize(sample());
    const size_t end = whole.rfind("</plist>");
    // The longest text tried ends one byte short of the closing plist tag, so that tag is missing
    // from each of them.
    for (size_t length = 0; length < end; ++length)
        ASSERT_FALSE(detail::readPlainForm(std::string_view(whole).substr(0, length)).has_value()) << length;
}

// Reals read to the very same double the C library reads, whichever way they take.
TEST(PlistNumbers, RealsReadToTheLibrarysDouble)
{
    // The digits fall on both sides of 2^53, about 9.007e15. Those of 0.1234567890123456, taken as
    // a whole number, fit a double exactly; those of 0.10000000000000001 make 10000000000000001,
    // which does not, so scaling them by a power of ten would round twice.
    const char* cases[] = {"0.3",
                           "86.0",
                           "-0.25",
                           ".5",
                           "5.",
                           "0",
                           "-0.0",
                           "123456789012345",
                           "1234567890.12345",
                           "999999999999999.9",
                           "0.1234567890123456",
                           "0.10000000000000001",
                           "1e3",
                           "2.5E-2"};
    // Compared with no tolerance: a result one bit off fails.
    for (const char* text : cases)
        EXPECT_EQ(detail::readReal(text), std::strtod(text, nullptr)) << text;

    std::mt19937_64 random(7);
    for (int round = 0; round < 20000; ++round) {
        // One to 15 digits, so the digits without their point stay below 10^15 and fit a double
        // exactly.
        const int digits = static_cast<int>(random() % 15) + 1;
        std::string text = random() % 4 == 0 ? "-" : "";
        // Ranges from 0 to digits. At 0 the text starts with the point, as in ".5"; at digits the
        // loop never reaches it and the text is a whole number.
        const int point = static_cast<int>(random() % static_cast<uint64_t>(digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        ASSERT_EQ(detail::readReal(text), std::strtod(text.c_str(), nullptr)) << text;
    }
}

// Reals read where they stand (digits taken eight at a time, then the library's
// rounding) give the C library's double to the bit and end at their closing tag: as
// our writer writes them (17 digits), and digit runs of every length around the
// 19-digit and eight-letter limits.
TEST(PlistNumbers, RealsReadInPlaceToTheLibrarysDouble)
{
    // Within a document and at its very end, where the quick way has no room to look.
    const auto expectInPlace = [](const std::string& digits) {
        for (const char* after : {"</real>\n\t\t</array>\n\t</dict>\n</plist>\n", "</real>"}) {
            const std::string text = digits + after;
            double value = -1.0;
            const char* end = detail::readRealPrefix(text.data(), text.data() + text.size(), value);
            ASSERT_EQ(end, text.data() + digits.size()) << digits;
            ASSERT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(std::strtod(digits.c_str(), nullptr)))
                << digits;
        }
    };
    for (const char* digits : {"0", "-0.0", "5.", ".5", "-.25", "0.10000000000000001", "120.09999999999999",
                               "9007199254740993", "9007199254740992.5", "1234567890123456789", "12345678901234567890",
                               "0.000000000000000000012345", "1e3", "2.5E-2", "-7e+300"})
        expectInPlace(digits);

    std::mt19937_64 random(5);
    char written[32];
    for (int round = 0; round < 20000; ++round) {
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 40) - 20.0);
        const double number = (static_cast<double>(random() % 1000000007) / 1000000007.0) * magnitude;
        std::snprintf(written, sizeof written, "%.17g", round % 2 == 0 ? number : -number);
        expectInPlace(written);

        std::string digits = random() % 4 == 0 ? "-" : "";
        const int length = static_cast<int>(random() % 24) + 1;
        const int point = static_cast<int>(random() % static_cast<uint64_t>(length + 1));
        for (int i = 0; i < length; ++i) {
            if (i == point) digits += '.';
            digits += static_cast<char>('0' + random() % 10);
        }
        expectInPlace(digits);
    }
}
