#pragma once
// The options screen (設定): the music and effect levels in five steps, heard as they
// change; the mute; fullscreen where the window can switch; whether the house ads
// are drawn (their scheduling runs on either way); the おかえりなさい popup after time
// away; the version; and the save's export, import and はじめから. Every
// change is kept at once in the player's settings file, over the shipped settings.

#include "widgets/PopupFrame.h"

#include <functional>
#include <string>

namespace eng {
class Label;
namespace ui {
class Button;
}
} // namespace eng

class OptionsLayer : public PopupFrame {
public:
    static constexpr const char* kName = "options";
    // The z-order over the running scene: above its menus and popups.
    static constexpr int kZOrder = 5000;
    // Five steps from silent to full, a fifth of the level each.
    static constexpr int kLevelSteps = 5;

    static OptionsLayer* create();
    bool init() override;

    // The options opened over the running scene, unless they are open already.
    static void open();

private:
    // A row: the name on the left, its control on the right.
    eng::Label* addRowName(const std::string& name, float y);
    void addLevelRow(const std::string& name, const char* key, float y, bool music);
    void addSwitchRow(const std::string& name, const char* key, float y, std::function<bool()> get,
                      std::function<void(bool)> set);
    void addSaveButtons(float y);
    void changeLevel(bool music, int steps);
    void showLevel(bool music);
    void close();

    eng::Node* window_ = nullptr;
    eng::Label* musicLevel_ = nullptr;
    eng::Label* effectsLevel_ = nullptr;
    bool closing_ = false;
};
