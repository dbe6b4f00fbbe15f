#pragma once
// The popup of one item, opened from the status menu's item entries: its picture,
// name and description, the stock, and its button. Item 1 (the prince's guard) is
// exchanged for peace one charge at a time, up to 10 charges; its button follows
// every frame whether the next charge is affordable. Items 2 (the production
// boost) and 3 (the rare call) are used from their stock, and their result shows
// in a MenuPopupItemUseLayer beside this popup. Closes on "CLOSE16A6A".

#include "state/GameNumbers.h"
#include "state/ModelSignal.h"
#include "widgets/PopupFrame.h"

namespace eng {
class Label;
class Node;
namespace ui {
class Button;
}
} // namespace eng

class MenuPopupItemLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kFrameTag = 1000;
    static constexpr int kExchangeTag = 1001;
    static constexpr int kChargesTag = 1002;
    static constexpr int kPriceTag = 1003;
    static constexpr int kUseTag = 1004;
    static constexpr int kCloseTag = 1005;
    static constexpr int kMaxCharges = 10;

    static MenuPopupItemLayer* create(ItemKind item);
    bool init(ItemKind item);

    // The next guard charge is affordable and fewer than 10 are held.
    [[nodiscard]] bool isItem1Price() const;
    // The exchange button follows the peace and the guard's charges.
    void showExchangeState();
    // Fades out in 0.1 s and goes; later calls do nothing.
    void close();

    [[nodiscard]] ItemKind getItem() const { return item_; }

private:
    void addPanel();
    void addDescription(eng::Node& panel);
    void addGuardPart(eng::Node& panel);
    void addStockPart(eng::Node& panel);
    void addUseButton(eng::Node& panel);
    void addClose(eng::Node& panel);
    void refreshGuardTexts();
    void showExchangePrice();

    void onExchange();
    void exchangeInFreePlay(double peace, double price);
    void exchangeInTutorial(double peace, double price);
    void onUse();
    void useBoost();
    void callRare();
    void showResult();
    void onClose();

    ItemKind item_ = ItemKind::Guard;
    bool exchangeEnabled_ = false;
    // The tutorial's exchange happens once; the frame check leaves the button off.
    bool exchangeLocked_ = false;
    bool closing_ = false;
    std::vector<ModelConnection> modelChanges_;
    eng::ui::Button* exchange_ = nullptr;
    eng::ui::Button* use_ = nullptr;
    eng::Label* charges_ = nullptr;
    eng::Label* price_ = nullptr;
};
