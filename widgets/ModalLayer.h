#pragma once
// The dimmed cover under every popup and full-screen menu: a black full-screen
// sprite whose touch listener claims (and swallows) every touch that begins on it,
// so nothing behind the popup reacts while it is open. The popup's own controls
// are drawn above the cover and therefore asked first.
//
// Layer opacity cascades to the cover, so fading the layer fades the dark.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
} // namespace eng

class ModalLayer : public eng::Layer {
public:
    using eng::Layer::init;
    // `offset` moves the cover from the screen's centre (battles start it 420 points
    // lower); `alpha` is the cover's own opacity, taken modulo 256.
    static ModalLayer* create(const eng::Vec2& offset, int alpha);
    bool init(const eng::Vec2& offset, int alpha);

    // From transparent to opaque (and back) over `seconds`.
    void fadeIn(float seconds);
    void fadeOut(float seconds);
    // Also claim touches that begin outside the cover (off its shifted rectangle).
    void buttonTouchEnable(bool enable) { swallowOutside_ = enable; }

    [[nodiscard]] eng::Sprite* getCover() const { return cover_; }

private:
    bool claims(const eng::Vec2& worldPoint) const;

    eng::Sprite* cover_ = nullptr;
    bool swallowOutside_ = false;
};
