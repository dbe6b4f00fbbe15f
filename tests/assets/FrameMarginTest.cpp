// Pictures drawn with a margin keep their drawing off the edges of their frame:
// a drawing that reaches an edge has been cut there (a hand's cuff, a hat's tip).
// The packer's trimmed part tells where the drawing ends inside its picture.

#include "assets/BuiltResources.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/io/Plist.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const eng::Value& at(const eng::ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    return found == map.end() ? eng::Value::Null : found->second;
}

// The edges (left, top, right, bottom) that the drawing of a frame touches, or "".
std::string touchedEdges(const eng::ValueMap& frame)
{
    const auto source = eng::parseSheetSize(at(frame, "sourceSize").asString());
    const auto kept = eng::parseSheetRect(at(frame, "sourceColorRect").asString());
    if (!source || !kept) return "unreadable";
    std::string edges;
    if (kept->origin.x <= 0) edges += " left";
    if (kept->origin.y <= 0) edges += " top";
    if (kept->origin.x + kept->size.width >= source->width) edges += " right";
    if (kept->origin.y + kept->size.height >= source->height) edges += " bottom";
    return edges;
}

TEST(FrameMargin, TalkPortraitsAndTutorialHandsStayInsideTheirFrames)
{
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    int checked = 0;
    for (const auto& sheet : built.sheets()) {
        const bool withMargin =
            sheet.find("/tex_face_") != std::string::npos || sheet.find("/tex_tutorial.") != std::string::npos;
        if (!withMargin) continue;
        const auto root = eng::plist::readFile(built.root() + "/" + sheet);
        for (const auto& [name, value] : at(root, "frames").asValueMap()) {
            EXPECT_EQ(touchedEdges(value.asValueMap()), "") << sheet << " " << name << " is cut at its edge";
            ++checked;
        }
    }
    EXPECT_GT(checked, 9) << "the portrait and tutorial sheets were not found";
}

} // namespace
