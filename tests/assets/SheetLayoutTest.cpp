// Every built sprite sheet has the layout the game's frame cache reads: format 2,
// its texture beside it with the stated size, unrotated frames inside the texture,
// and trimming data that puts each frame back where it sat in its picture.

#include "assets/BuiltResources.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/io/Plist.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Takes every sheet the built resources list and holds its plist against the picture it names. The
// real pixel size comes from the header of the PNG itself, and each frame is then measured against
// that size, not against the one the plist states, so a wrong statement cannot hide a frame that
// sticks out. A frame's check gives a short reason, or an empty string when all is well, which
// lets the test print what is wrong next to the frame's name.
std::optional<eng::Size> pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Twenty-four bytes end just past the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then width and height of 4 bytes each. A shorter file fails the read and has no size.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return std::nullopt;
    // PNG numbers are big-endian: the bytes 0, 0, 4, 0 give 4 * 256 = 1024.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return eng::Size{static_cast<float>(word(16)), static_cast<float>(word(20))};
}

// A missing key gives the shared null value instead of an error. The reference otherwise points
// into `map`, which must outlive it.
const eng::Value& at(const eng::ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    return found == map.end() ? eng::Value::Null : found->second;
}

// Problems of one frame's dictionary, or empty.
std::string frameProblem(const eng::ValueMap& f, const eng::Size& texture)
{
    const auto rect = eng::parseSheetRect(at(f, "frame").asString());
    const auto offset = eng::parseSheetPoint(at(f, "offset").asString());
    const auto source = eng::parseSheetSize(at(f, "sourceSize").asString());
    const auto kept = eng::parseSheetRect(at(f, "sourceColorRect").asString());
    if (!rect || !offset || !source || !kept) return "unreadable geometry";
    if (at(f, "rotated").asBool()) return "rotated";
    if (rect->origin.x < 0 || rect->origin.y < 0 || rect->origin.x + rect->size.width > texture.width ||
        rect->origin.y + rect->size.height > texture.height)
        return "outside the texture";
    if (kept->size.width != rect->size.width || kept->size.height != rect->size.height)
        return "trimmed size differs from the frame size";
    if (kept->origin.x < 0 || kept->origin.y < 0 || kept->origin.x + kept->size.width > source->width ||
        kept->origin.y + kept->size.height > source->height)
        return "trimmed part outside its picture";
    // The offset runs from the picture's centre to the centre of the kept part, with y upwards
    // while the rectangle counts down from the top. A 40x30 part at (10, 20) of a 100x80 picture
    // gives x = 10 + 20 - 50 = -20 and y = 40 - (20 + 15) = 5.
    const float centreX = kept->origin.x + kept->size.width / 2 - source->width / 2;
    const float centreY = source->height / 2 - (kept->origin.y + kept->size.height / 2);
    if (std::fabs(centreX - offset->x) > 0.01f || std::fabs(centreY - offset->y) > 0.01f)
        return "offset does not match the trimmed part";
    return "";
}

TEST(SheetLayout, EverySheetReadsBackAsTheGameExpects)
{
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    const auto sheets = built.sheets();
    // Keeps the loop from passing on an empty or shortened list.
    ASSERT_GE(sheets.size(), 7u);
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet);
        const auto root = eng::plist::readFile(built.root() + "/" + sheet);
        const auto& metadata = at(root, "metadata").asValueMap();
        EXPECT_EQ(at(metadata, "format").asInt(), 2);
        // Without a slash the search gives npos, and npos + 1 wraps to 0, so the directory is
        // empty and the path still holds.
        const std::string directory = sheet.substr(0, sheet.find_last_of('/') + 1);
        const auto texture = pngSize(built.root() + "/" + directory + at(metadata, "textureFileName").asString());
        // Has to stop the test here, as the size is dereferenced below.
        ASSERT_TRUE(texture.has_value()) << "texture " << at(metadata, "textureFileName").asString();
        const auto stated = eng::parseSheetSize(at(metadata, "size").asString());
        ASSERT_TRUE(stated.has_value());
        EXPECT_EQ(stated->width, texture->width);
        EXPECT_EQ(stated->height, texture->height);
        const auto& frames = at(root, "frames").asValueMap();
        EXPECT_FALSE(frames.empty());
        for (const auto& [name, value] : frames)
            EXPECT_EQ(frameProblem(value.asValueMap(), *texture), "") << name;
    }
}

} // namespace
