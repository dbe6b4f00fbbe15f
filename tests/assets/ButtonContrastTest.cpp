// Every button that the game titles with a plain text reads at 4.5:1 or better: its
// title colour against the face of its picture where the title sits, the middle of
// the button, in every state the title is shown on (normal, pressed, disabled).

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBrown{87, 62, 28};
constexpr Rgb kCream{238, 231, 221};

// Relative luminance of a colour, as the contrast ratio is defined on it.
double luminance(Rgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TitledButton {
    const char* sheet;
    const char* frame;
    Rgb title;
};

// The share of the face under the title (the middle half of the button's width and
// its middle third in height) that reads at 4.5:1 with the title colour; -1 when the
// frame is not in the sheet.
double readableShare(const TitledButton& button)
{
    const std::string root = PEACE_TEST_RESOURCES;
    const eng::ValueMap list = eng::plist::readFile(root + "/" + button.sheet);
    const auto frames = list.find("frames");
    if (frames == list.end()) return -1.0;
    const auto& byName = frames->second.asValueMap();
    const auto found = byName.find(button.frame);
    if (found == byName.end()) return -1.0;
    const auto& frame = found->second.asValueMap();
    const auto rect = eng::parseSheetRect(frame.at("frame").asString());
    const auto kept = eng::parseSheetRect(frame.at("sourceColorRect").asString());
    const auto source = eng::parseSheetSize(frame.at("sourceSize").asString());
    std::string texture = button.sheet;
    texture.replace(texture.size() - 6, 6, ".png");
    const auto image = eng::loadImageFile(root + "/" + texture);
    if (!rect || !kept || !source || !image) return -1.0;

    int readable = 0;
    int face = 0;
    const int left = static_cast<int>(source->width * 0.25f);
    const int top = static_cast<int>(source->height / 3);
    for (int y = top; y < static_cast<int>(source->height * 2 / 3); ++y)
        for (int x = left; x < static_cast<int>(source->width) - left; ++x) {
            const int sx = static_cast<int>(rect->origin.x) + x - static_cast<int>(kept->origin.x);
            const int sy = static_cast<int>(rect->origin.y) + y - static_cast<int>(kept->origin.y);
            if (x < kept->origin.x || y < kept->origin.y || sx >= rect->origin.x + rect->size.width ||
                sy >= rect->origin.y + rect->size.height)
                continue;
            const uint8_t* p = image->pixel(sx, sy);
            if (p[3] < 250) continue;
            ++face;
            if (contrast({p[0], p[1], p[2]}, button.title) >= 4.5) ++readable;
        }
    return face == 0 ? -1.0 : static_cast<double>(readable) / face;
}

TEST(ButtonContrast, TitlesReadAgainstTheirButtonPictures)
{
    const TitledButton buttons[] = {
        {"Images/tex_ui_other.plist", "btn_m_on.png", kWhite},     // スタート, the results, the level-up
        {"Images/tex_ui_other.plist", "btn_m_off.png", kWhite},    // … pressed or disabled
        {"Images/tex_ui_other.plist", "btn_s_on.png", kWhite},     // 次へ, OK, use
        {"Images/tex_ui_other.plist", "btn_s_off.png", kWhite},    //
        {"Images/tex_ui_other.plist", "btn_buy_on.png", kWhite},   // exchange
        {"Images/tex_ui_other.plist", "btn_buy_off.png", kWhite},  //
        {"Images/tex_ui_other.plist", "btn_story_on.png", kBrown}, // the story menu's rows
        {"Images/tex_ui_other.plist", "btn_story_off.png", kBrown},
        {"Images/tex_ui_other.plist", "btn_l_on.png", kCream},  // the rows of the area and status menus
        {"Images/tex_ui_other.plist", "btn_l_off.png", kCream}, //
        {"Images/tex_ui_main.plist", "btn_attack.png", kWhite}, // the attack button's caption
    };
    for (const TitledButton& button : buttons) {
        const double share = readableShare(button);
        ASSERT_GE(share, 0.0) << button.frame << " is missing from " << button.sheet;
        // Anti-aliased edges of drawn details may fall under the title; the face may not.
        EXPECT_GE(share, 0.97) << button.frame << ": " << static_cast<int>((1 - share) * 100)
                               << "% of the face under its title reads below 4.5:1";
    }
}

// The check itself: the pastel faces the buttons had fail it, deep ones pass.
TEST(ButtonContrast, RatioOfKnownPairs)
{
    EXPECT_NEAR(contrast(kWhite, {0x7c, 0xc3, 0x8a}), 2.09, 0.01); // white on mint
    EXPECT_NEAR(contrast(kWhite, {0xef, 0x84, 0x68}), 2.57, 0.01); // white on coral
    EXPECT_NEAR(contrast(kWhite, {0, 0, 0}), 21.0, 0.01);
    EXPECT_GE(contrast(kWhite, {0x2f, 0x7a, 0x45}), 4.5);
}

} // namespace
