#pragma once
// The lower part of the main screen: one page per area 1..12, each holding that
// area's field, paged by dragging or with two arrows that show briefly after every
// turn. A swipe up on the current area's page asks for the tap battle ("WSFSD5KKAA"
// in free play, the tutorial's "WSFSS516AA" otherwise). Story scenes may lay an
// extra field of an event area over the pages.
//
// Only the fields of the pages in view move: the others rest (PeoplesLayer::setResting)
// until a drag or a slide brings them into view.
//
// Tags: page, clipping node and field of area n are 1000 + n; the event field 2000.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "widgets/GameEvents.h"

namespace eng {
class Touch;
namespace ui {
class Button;
}
} // namespace eng

class CustomPageView;
class PeoplesLayer;

class PeoplePageLayer : public eng::Layer {
public:
    using eng::Layer::init;
    static constexpr int kPageTagBase = 1000;
    static constexpr int kEventAreaTag = 2000;
    static constexpr int kPageCount = 12;
    static constexpr float kSwipeDistance = 250.f;
    static constexpr const char* kGoHomeEvent = events::kGoHomeArea;
    static constexpr const char* kBattleEvent = events::kStartBattle;
    static constexpr const char* kTutorialStepEvent = events::kTutorialControlUsed;

    // Opens on the page of `area` (the first page for the areas 0 and 13).
    static PeoplePageLayer* create(int area);
    bool init(int area);

    // Paging by finger and arrows on or off (the arrows show or hide).
    void setPageEnable(bool enable);
    // Lays an open field of `area` over the pages (also for 0 and 13).
    void addEventArea(int area);
    void removeEventArea();
    // Opens the fields of areas that became current or cleared.
    void updateArea();
    void resetButton();
    // Tells the HUD and the buttons which page shows, as a page turn does. The turn
    // to the first page happens while the pages are built, before those listen.
    void reportPageTurn() { onPageTurned(); }

    void update(float dt) override;

    [[nodiscard]] CustomPageView* getPageView() const { return pageView_; }
    // The field of area 1..12 on its page, or null.
    [[nodiscard]] PeoplesLayer* getField(int area) const;
    [[nodiscard]] eng::ui::Button* getLeftArrow() const { return leftArrow_; }
    [[nodiscard]] eng::ui::Button* getRightArrow() const { return rightArrow_; }

private:
    void addPages(int area);
    void addArrows();
    eng::ui::Button* makeArrow(const char* frame, bool shown, int step);
    // The arrows' turn (and the arrow keys'): in free play only.
    void turnPage(int step);
    void listenForSwipes();
    void onPageTurned();
    // Wakes the fields whose page shows any part of itself and rests the others.
    void restFieldsOutOfView();
    void onSwipeEnded(eng::Touch* touch);
    void showArrow(eng::ui::Button* arrow, bool atEnd);

    CustomPageView* pageView_ = nullptr;
    eng::ui::Button* leftArrow_ = nullptr;
    eng::ui::Button* rightArrow_ = nullptr;
    eng::Vec2 touchStart_;
};
