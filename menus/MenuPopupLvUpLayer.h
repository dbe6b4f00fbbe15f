#pragma once
// The level-up popup of one area: the undamaged fort, the area's level, rare
// incidence, production rate and the price of its next level, and the button that
// buys one level per press. The button is enabled only while the peace count
// covers the price and the area is below level 100; it follows the peace count
// every frame. During a story replay levels are free and the button keeps the
// state it was created with.

#include "state/LevelUp.h"
#include "state/ModelSignal.h"
#include "widgets/PopupFrame.h"

namespace eng {
class Label;
} // namespace eng
namespace eng::ui {
class Button;
}

class MenuPopupLvUpLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kWindowTag = 2000;
    // Inside the window: captions and values by row, then the level-up button.
    static constexpr int kLevelCaptionTag = 2001;
    static constexpr int kLevelTag = 2002;
    static constexpr int kRareCaptionTag = 2003;
    static constexpr int kRareTag = 2004;
    static constexpr int kRateCaptionTag = 2005;
    static constexpr int kRateTag = 2006;
    static constexpr int kPriceCaptionTag = 2007;
    static constexpr int kPriceTag = 2008;
    static constexpr int kLevelUpButtonTag = 2009;
    static constexpr int kMaxLevel = levels::kMaxLevel;

    static MenuPopupLvUpLayer* create(int area);
    bool init(int area);
    ~MenuPopupLvUpLayer() override;

    // Rewrites the level, incidence, rate and price.
    void updateDisp();
    // Enables the level-up button while a level can be bought; with `track` only
    // when that changed since the last call.
    void updateButton(bool track);
    // Fades out and removes the popup; later calls do nothing.
    void close();

    [[nodiscard]] int getArea() const { return area_; }
    [[nodiscard]] eng::Node* getWindow() const { return window_; }
    [[nodiscard]] eng::ui::Button* getLevelUpButton() const { return levelUp_; }

private:
    void addFort();
    void addLabels();
    void addBox();
    void addButtons();
    void onLevelUp();
    void onClose();
    [[nodiscard]] eng::Label* labelOf(int tag) const;
    [[nodiscard]] std::string priceText() const;
    // The rate now and, below the last level, after the next level: "1.00 → 1.10".
    [[nodiscard]] std::string rateText() const;
    [[nodiscard]] std::string buttonTitle() const;

    int area_ = 1;
    bool buttonState_ = false;
    bool closing_ = false;
    std::vector<ModelConnection> modelChanges_;
    eng::Node* window_ = nullptr;
    eng::ui::Button* levelUp_ = nullptr;
};
