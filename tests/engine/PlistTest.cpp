/*
 * Checks the plist calls on text and on files: serialize with parse, and writeFile with readFile.
 * everyKind() builds a map that goes to the edges of the value kinds; it must come back equal from
 * both round trips, and its text must read as empty when cut anywhere before the closing tag.
 * Unreadable input gives an empty map, not part of the data, so a caller has one result to test
 * for. The tests that use the disk work in a directory of their own and remove it at the end.
 */
#include "engine/io/Plist.h"

#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;
namespace plist = eng::plist;

namespace {
// The integers reach both ends of int64_t and the reals run from the smallest subnormal to the
// largest finite double. A reader that passed integers through a double would fail on int_max,
// since 2^63 - 1 rounds to 2^63 there.
ValueMap everyKind()
{
    // Used inside an array and again deep under "nested". Its hp is a real with a whole value, the
    // case where a writer could drop the fraction and leave an integer.
    ValueMap area{{"name", Value("はじまりの森")}, {"hp", Value(1500.0)}, {"costume", Value(2)}};
    return ValueMap{
        {"int_small", Value(3)},
        {"int_negative", Value(-42)},
        {"int_beyond_32_bits", Value(int64_t{1} << 40)},
        {"int_max", Value(std::numeric_limits<int64_t>::max())},
        {"int_min", Value(std::numeric_limits<int64_t>::min())},
        {"real_tenth", Value(0.1)},
        {"real_third", Value(1.0 / 3.0)},
        {"real_peace_cap", Value(999999999999999.0)},
        {"real_huge", Value(1.7976931348623157e308)},
        {"real_tiny", Value(4.9406564584124654e-324)},
        {"real_negative", Value(-2.5e-7)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"text_japanese", Value("ピースを守れ！☆★　全角スペース")},
        {"text_markup", Value("<red>a & b</red> \"quoted\" 'single' ]]>")},
        {"text_empty", Value("")},
        {"text_spaces", Value("   ")},
        {"text_lines", Value("一行目\n二行目\t タブ")},
        {"text_number", Value("1700000000123")},
        {"キー<&>", Value("keys are escaped too")},
        {"empty_dict", Value(ValueMap{})},
        {"empty_array", Value(ValueVector{})},
        {"areas", Value(ValueVector{Value(area), Value(ValueVector{Value(1), Value(2.5), Value("x")}), Value(true)})},
        {"nested", Value(ValueMap{{"deeper", Value(ValueMap{{"deepest", Value(ValueVector{Value(area)})}})}})},
    };
}

// Makes a new, uniquely named directory under the system's temporary one. The caller removes it.
std::filesystem::path freshDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "plist-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the writable buffer. The returned path
    // copies the name before pattern is destroyed.
    return mkdtemp(pattern.data());
}
} // namespace

TEST(Plist, EveryValueKindSurvivesTextAndFileRoundTrips)
{
    const ValueMap original = everyKind();
    EXPECT_EQ(plist::parse(plist::serialize(original)), original);

    const auto directory = freshDirectory();
    const std::string path = (directory / "dataDouble.db").string();
    ASSERT_TRUE(plist::writeFile(path, original));
    const ValueMap reread = plist::readFile(path);
    EXPECT_EQ(reread, original);
    // Read through 32 bits, 2^40 would come out as 0.
    EXPECT_EQ(reread.at("int_beyond_32_bits").asInt64(), int64_t{1} << 40);
    EXPECT_EQ(reread.at("real_third").asDouble(), 1.0 / 3.0);
    std::filesystem::remove_all(directory);
}

TEST(Plist, DocumentHasTheStandardFrameAndSeventeenDigitReals)
{
    const std::string text =
        plist::serialize(ValueMap{{"level", Value(3)}, {"peace", Value(0.1)}, {"seen", Value(true)}});
    // With position 0, rfind can match only at the very start, which makes this a starts-with
    // test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << text;
    EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
              std::string::npos);
    EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
    EXPECT_NE(text.find("<key>level</key>"), std::string::npos);
    EXPECT_NE(text.find("<integer>3</integer>"), std::string::npos);
    // Seventeen significant digits are enough to tell any two doubles apart; the double nearest to
    // 0.1 prints this way.
    EXPECT_NE(text.find("<real>0.10000000000000001</real>"), std::string::npos);
    EXPECT_NE(text.find("<true />"), std::string::npos);
    // One dict directly under plist, keys in a stable order.
    EXPECT_LT(text.find("<key>level</key>"), text.find("<key>peace</key>"));
}

TEST(Plist, ReadsListsWrittenByOtherTools)
{
    // The text starts right after the parenthesis because an XML declaration must be the first
    // thing in a document; a line break before it would make the document malformed.
    const ValueMap map = plist::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- written by hand -->
<dict>
	<key>empty</key><string></string>
	<key>entity</key><string>&#x65E5;&#26412;&amp;&lt;</string>
	<key>cdata</key><string>a<![CDATA[<b>]]>c</string>
	<key>plus</key><integer> +12 </integer>
	<key>int_as_real_text</key><integer>1e3</integer>
	<key>exponent</key><real>2.5E2</real>
	<key>when</key><date>2024-01-01T00:00:00Z</date>
	<key>blob</key><data>AAEC</data>
	<key>flag</key><false/>
	<key>list</key><array><integer>1</integer><date>2024-01-01T00:00:00Z</date><integer>2</integer></array>
	<key>twice</key><array><integer>1</integer></array>
	<key>twice</key><array><integer>2</integer></array>
</dict>
</plist>)");
    EXPECT_EQ(map.at("empty"), Value(""));
    // The two numeric entities, one hexadecimal and one decimal, are the letters 日 and 本.
    EXPECT_EQ(map.at("entity"), Value("日本&<"));
    // The CDATA section joins the text on either side into one string, and its <b> is plain text,
    // not a tag.
    EXPECT_EQ(map.at("cdata"), Value("a<b>c"));
    EXPECT_EQ(map.at("plus"), Value(12));
    EXPECT_EQ(map.at("int_as_real_text"), Value(1000));
    EXPECT_EQ(map.at("exponent"), Value(250.0));
    EXPECT_EQ(map.at("flag"), Value(false));
    // Kinds the game never writes are left out; everything else still reads.
    EXPECT_EQ(map.count("when") + map.count("blob"), 0u);
    // The date leaves no gap behind: the third element moves up to index 1.
    EXPECT_EQ(map.at("list"), Value(ValueVector{Value(1), Value(2)}));
    EXPECT_EQ(map.at("twice"), Value(ValueVector{Value(2)})); // the last of a repeated key wins
}

TEST(Plist, BrokenDocumentsReadAsEmptyMaps)
{
    // Well-formed, but nested far deeper than any game data.
    std::string deepArrays = "<plist version=\"1.0\"><dict><key>k</key>";
    // A reader that recursed once per level without a limit could run out of stack at this depth.
    for (int i = 0; i < 20000; ++i)
        deepArrays += "<array>";
    for (int i = 0; i < 20000; ++i)
        deepArrays += "</array>";
    deepArrays += "</dict></plist>";
    // The two binary cases give std::string a length, 14 and 5, because a plain literal would be
    // cut at its first zero byte. The html and array cases are well-formed XML but have no dict at
    // the top, which counts as broken too.
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"whitespace", " \n\t "},
        {"not xml", "peace=3\nlevel=4\n"},
        {"json", R"({"level": 3})"},
        {"binary plist", std::string("bplist00\xd1\x01\x02\x00\x00\xff", 14)},
        {"bytes", std::string("\x00\x01\x02\xfe\xff", 5)},
        {"other xml", "<html><body>hello</body></html>"},
        {"plist holding an array", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"},
        {"plist holding nothing", "<plist version=\"1.0\"></plist>"},
        {"mismatched tags", "<plist><dict><key>a</key><integer>1</real></dict></plist>"},
        {"unclosed", "<plist><dict><key>a</key><integer>1</integer>"},
        {"nesting beyond reason", deepArrays},
    };
    for (const auto& broken : cases)
        EXPECT_TRUE(plist::parse(broken.text).empty()) << broken.label;
}

TEST(Plist, EveryTruncationOfASaveReadsAsEmpty)
{
    const std::string whole = plist::serialize(everyKind());
    const size_t end = whole.rfind("</plist>");
    // A list cut short must not read as a smaller but believable one, so each length is tried,
    // from nothing up to just before the closing tag.
    for (size_t length = 0; length < end; ++length)
        ASSERT_TRUE(plist::parse(std::string_view(whole).substr(0, length)).empty()) << "cut at " << length;
}

TEST(Plist, MissingFileIsEmptyAndLoggedOnce)
{
    // The directory is new and the file is never written, so no earlier read in this process can
    // have logged the same path.
    const std::string path = (freshDirectory() / "dataint.db").string();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(plist::readFile(path).empty());
    EXPECT_TRUE(plist::readFile(path).empty());
    const std::string log = testing::internal::GetCapturedStderr();
    const size_t first = log.find(path);
    ASSERT_NE(first, std::string::npos) << log;
    // The search resumes one past the first hit, so finding nothing shows that two reads logged
    // the path once.
    EXPECT_EQ(log.find(path, first + 1), std::string::npos) << log;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(Plist, RelativePathsReadFromTheResourceRoot)
{
    const auto directory = freshDirectory();
    std::filesystem::create_directory(directory / "lists");
    ASSERT_TRUE(plist::writeFile((directory / "lists/db_gat.plist").string(), {{"scene", Value(ValueVector{})}}));
    auto& files = eng::FileUtils::getInstance();
    // The root is shared through the singleton, so the old one is kept here and put back for the
    // tests that follow.
    const std::string previousRoot = files.getResourceRoot();
    files.setResourceRoot(directory.string());
    // A missing file would read as an empty map, so a count of 1 shows that the relative path was
    // found under the new root.
    EXPECT_EQ(plist::readFile("lists/db_gat.plist").count("scene"), 1u);
    files.setResourceRoot(previousRoot);
    std::filesystem::remove_all(directory);
}
