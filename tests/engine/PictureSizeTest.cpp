// Pictures are measured from their headers: PNG, and the three kinds of WebP the
// browser build may ship (headers as Debian's cwebp writes them).
#include "engine/render/PictureSize.h"

#include "engine/render/Image.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace eng;

namespace {

using namespace std::string_literals;

// One header and the size expected from it, width first; an empty size means the header must be
// refused. The kind only names the case in a failure message.
struct HeaderCase {
    const char* kind;
    std::string header;
    std::optional<std::pair<int, int>> size;
};

TEST(PictureSize, HeadersOfEachKindGiveTheirSizeAndAnythingElseNothing)
{
    // The s suffix matters: these headers contain zero bytes, and a plain literal turned into a
    // string would end at the first one.
    const std::string lossless = "RIFF\x2a\0\0\0WEBPVP8L\x1e\0\0\0\x2f\x57\x82\x4e\x10\x07\x50\x8a\x2a\xd4"s;
    const std::string extended = "RIFF\xcc\x01\0\0WEBPVP8X\x0a\0\0\0\x10\0\0\0\x57\x02\0\x3a\x01\0"s;
    const std::string lossy = "RIFF\x5a\0\0\0WEBPVP8 \x4e\0\0\0\x70\x06\0\x9d\x01\x2a\xe8\x03\x03\0"s;
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x80\0\0\x04\x70"s;
    // The refused cases each spoil one thing in a good header: the length, cut to 24 bytes, the
    // signature byte at offset 20, or the four width bytes at offset 16 of the PNG. The last two
    // hold no known header at all, and the empty string checks that nothing is read past the end.
    const HeaderCase cases[] = {
        {"lossless WebP", lossless, std::make_pair(600, 315)},
        {"extended WebP (lossy with alpha)", extended, std::make_pair(600, 315)},
        {"lossy WebP", lossy, std::make_pair(1000, 3)},
        {"PNG", png, std::make_pair(640, 1136)},
        {"WebP cut short", lossless.substr(0, 24), std::nullopt},
        {"lossless WebP without its signature byte", lossless.substr(0, 20) + "\x2e" + lossless.substr(21),
         std::nullopt},
        {"PNG of zero width", png.substr(0, 16) + "\0\0\0\0"s + png.substr(20), std::nullopt},
        {"PNG larger than any sheet", png.substr(0, 16) + "\x7f\0\0\0"s + png.substr(20), std::nullopt},
        {"another format", "GIF89a" + std::string(24, '\0'), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const HeaderCase& c : cases)
        EXPECT_EQ(pictureHeaderSize(c.header), c.size) << c.kind;
}

TEST(PictureSize, AFileIsMeasuredFromItsFirstBytes)
{
    const std::string dir = fixture::makeTempDir("picture-size");
    // This header comes from the engine's own PNG writer, and the unequal sides would reveal a
    // swapped width and height.
    ASSERT_TRUE(saveImagePng(Image(5, 3), dir + "p.png"));
    EXPECT_EQ(pictureFileSize(dir + "p.png"), std::make_pair(5, 3));
    // A missing file is answered like an unknown format, with no size.
    EXPECT_EQ(pictureFileSize(dir + "missing.png"), std::nullopt);
    std::filesystem::remove_all(dir);
}

} // namespace
