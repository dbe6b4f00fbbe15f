#pragma once
// The battle result: how much peace went in, how many taps were made, the damage
// dealt and a line on how the fort is holding. A fallen fort is celebrated (a
// fanfare, three cheering people and the princess over the field) and its button
// leads on: the area is cleared and the next one becomes current with a fresh fort.
// Everything shown is read from the store, so a restart in game mode 4 (a fallen
// fort not yet confirmed) shows the same result again. "CLOSE16A6A" removes it.

#include "widgets/PopupFrame.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
}
} // namespace eng

class ResultLayer : public PopupFrame {
public:
    static constexpr int kPopupTag = 2000;
    static constexpr int kButtonTag = 2001;

    static ResultLayer* create();
    bool init() override;
    ~ResultLayer() override;

    [[nodiscard]] eng::Sprite* getPopup() const { return popup_; }

private:
    void addPopup(bool fallen);
    void addTexts(eng::Sprite& popup);
    void celebrate(int area);
    void onConfirmed(eng::ui::Button* button);

    eng::Sprite* popup_ = nullptr;
};
