#pragma once
// The opening picture book: one page per opening text over the book's background,
// turned by swipes or by the arrows, with the start button on the last page. The
// start button fades the book out and announces "OpeningLayer". In a story replay
// a close button ends the replay instead ("userevent").

#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
} // namespace ui
} // namespace eng

class CustomPageView;

class OpeningLayer : public eng::Layer {
public:
    static OpeningLayer* create();
    bool init() override;

    [[nodiscard]] int getCurrentPage() const { return currentPage_; }
    // The number of pages; -1 once the start button has been pressed.
    [[nodiscard]] int getPageCount() const { return pageCount_; }
    [[nodiscard]] CustomPageView* getPageView() const { return pageView_; }
    [[nodiscard]] eng::ui::Button* getStartButton() const { return startButton_; }
    [[nodiscard]] eng::ui::Button* getLeftButton() const { return leftButton_; }
    [[nodiscard]] eng::ui::Button* getRightButton() const { return rightButton_; }

private:
    // The page's picture stands this far above the middle of the page, over its text.
    static constexpr float kPictureAboveCentre = 100.f;

    void addPages();
    void addPagePicture(eng::Node* page, int index);
    void addArrows();
    void onPageTurned();
    void onLeft();
    void onRight();
    void onStart();

    eng::Sprite* background_ = nullptr;
    CustomPageView* pageView_ = nullptr;
    eng::ui::Button* startButton_ = nullptr;
    eng::ui::Button* leftButton_ = nullptr;
    eng::ui::Button* rightButton_ = nullptr;
    int currentPage_ = 0;
    int pageCount_ = 0;
    int soundedPage_ = 0;
};
