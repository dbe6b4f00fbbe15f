/*
 * Keeps one registration, an owner and a function that tells where its talk window stands, and
 * places popups around that band. The function is asked anew on each placement, so whatever it
 * uses must stay valid until release().
 */
#include "widgets/TalkBand.h"

#include "widgets/VisibleScreen.h"

#include <algorithm>
#include <utility>

namespace talk_band {
namespace {

// A popup's close button stands out above its window's top edge.
constexpr float kRoomAbove = 24.f;
constexpr float kRoomBelow = 8.f;

struct Keeper {
    // Compared only, never followed.
    const void* owner = nullptr;
    Source source;
};

Keeper& keeper()
{
    static Keeper instance;
    return instance;
}

} // namespace

// A new owner replaces the former one, whose later release() then does nothing.
void keep(const void* owner, Source source) { keeper() = {owner, std::move(source)}; }

void release(const void* owner)
{
    if (keeper().owner == owner) keeper() = {};
}

std::optional<eng::Rect> current()
{
    const Keeper& k = keeper();
    return k.source ? k.source() : std::nullopt;
}

Placement placeClear(eng::Vec2 centre, eng::Size size)
{
    const std::optional<eng::Rect> band = current();
    if (!band) return {centre, 1.f};
    const eng::Rect wanted(centre.x - size.width / 2.f, centre.y - size.height / 2.f - kRoomBelow, size.width,
                           size.height + kRoomBelow + kRoomAbove);
    // The height check also guards the division below.
    if (!wanted.intersectsRect(*band) || size.height <= 0.f) return {centre, 1.f};

    // The popup takes the larger side of the screen that the band leaves.
    const float screenTop = screen::visibleSize().height;
    const float below = band->getMinY();
    const float above = screenTop - band->getMaxY();
    const float roomBottom = below >= above ? 0.f : band->getMaxY();
    const float roomTop = below >= above ? band->getMinY() : screenTop;
    // On a screen 960 high with a band from 0 to 300, a window 700 high gets (660 - 32) / 700,
    // about 0.9. Its centre goes to 960 - 24 - 314 = 622.
    const float scale = std::clamp((roomTop - roomBottom - kRoomAbove - kRoomBelow) / size.height, 0.1f, 1.f);
    return {{centre.x, roomTop - kRoomAbove - size.height * scale / 2.f}, scale};
}

eng::Vec2 pointOnPlacedPopup(eng::Vec2 point, eng::Vec2 centre, eng::Size size)
{
    const Placement placed = placeClear(centre, size);
    // At scale 0.9, a point 100 right of the old centre lands 90 right of the new one.
    return placed.centre + (point - centre) * placed.scale;
}

} // namespace talk_band
