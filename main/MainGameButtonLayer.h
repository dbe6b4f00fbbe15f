#pragma once
// The menu buttons along the bottom of the main screen and the attack button above
// the field. In free play a button broadcasts the event that opens its menu or the
// battle; while a tutorial runs, a button that the button mask lets through also
// tells the tutorial which control was used. The keys 1 to 5 press the menu buttons
// as a tap would; the small gear in the top right corner (or the O key) asks for the
// options in free play.

#include "engine/scene/Layer.h"

#include <vector>

namespace eng {
namespace ui {
class Button;
}
} // namespace eng

class MainGameButtonLayer : public eng::Layer {
public:
    static constexpr int kAttackTag = 1000;
    static constexpr int kMenuButtonCount = 5;
    // The attack button shrinks to this scale a while after the pages moved.
    static constexpr float kAttackSmallScale = 0.5f;

    static MainGameButtonLayer* create();
    bool init() override;

    // Full size now, small again two seconds later.
    void resetAttackButton();

    // Menu button i (0 home, 1 area, 2 story, 3 status, 4 wall).
    [[nodiscard]] eng::ui::Button* getMenuButton(int index) const { return menuButtons_[index]; }
    [[nodiscard]] eng::ui::Button* getAttackButton() const { return attack_; }

    // What a tap on menu button i does (the button calls it when a touch ends on it).
    void onMenuButton(int index);
    void onAttackButton();
    void onOptionsButton();

private:
    void buildMenuButtons();
    void buildAttackButton(const eng::Size& visible);
    void buildOptionsButton(const eng::Size& visible);

    eng::ui::Button* menuButtons_[kMenuButtonCount] = {};
    eng::ui::Button* attack_ = nullptr;
};
