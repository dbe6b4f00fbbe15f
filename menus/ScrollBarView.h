#pragma once
// The thin scroll indicator beside a list: it shows where the visible part lies in
// the whole list, is at full strength while the list moves and fades out half a
// second after it stops. The owner calls `refresh` from its scroll callback.
//
// The bar adds itself to the scroll view's parent (z-order and tag 1000) and lives
// as long as that parent; the scroll view is borrowed and must outlive the bar's use.

#include "engine/scene/LayerColor.h"

namespace eng {
class Scale9Sprite;
}
namespace eng::ui {
class ScrollView;
}

class ScrollBarView : public eng::LayerColor {
public:
    using eng::LayerColor::init;
    // Orientation and side of the bar.
    enum BarType : int {
        kVerticalInside = 1,    // just inside the right edge
        kVerticalOutside = 2,   // just outside the right edge
        kHorizontalInside = 3,  // just above the bottom edge
        kHorizontalOutside = 4, // just below the bottom edge
    };
    static constexpr int kTag = 1000;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;
    // Shorter bars keep the picture's size they had.
    static constexpr float kMinimumLength = 20.f;

    static ScrollBarView* create(eng::ui::ScrollView* view, BarType type);
    bool init(eng::ui::ScrollView* view, BarType type);

    // Call on every scroll of the observed view.
    void refresh();
    // The scheduled fade; the scheduler's elapsed time is not used.
    void fadeOut(float dt);
    void setBarScale();
    void setBarPosition(float offset);

    [[nodiscard]] eng::Scale9Sprite* getBar() const { return bar_; }
    [[nodiscard]] bool isVertical() const { return type_ == kVerticalInside || type_ == kVerticalOutside; }
    [[nodiscard]] float getBarLength() const { return barLength_; }

private:
    void placeBesideView();
    void scheduleFade();

    BarType type_ = kVerticalInside;
    eng::ui::ScrollView* view_ = nullptr;
    bool fade_ = true;
    float fadeDelay_ = kFadeDelay;
    float barLength_ = 0.f;
    float viewLength_ = 0.f;
    float contentLength_ = 0.f;
    float scaledLength_ = 0.f;
    eng::Scale9Sprite* bar_ = nullptr;
};
