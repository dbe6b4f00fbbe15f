#pragma once
// A question with two answers in the small popup window: the action (for example
// 読みこむ) and もどる, which only takes the question away. Enter, Space and the back
// key press もどる, so no key does something that cannot be undone.

#include "widgets/PopupFrame.h"

#include <functional>
#include <string>

class ConfirmLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr const char* kName = "confirm";
    static constexpr const char* kYesButtonName = "confirm_yes";
    static constexpr const char* kBackButtonName = "confirm_back";

    static ConfirmLayer* create(const std::string& question, const std::string& action, std::function<void()> onYes);
    bool init(const std::string& question, const std::string& action, std::function<void()> onYes);

    // Where the buttons' middles are on a screen of `visible` design points.
    static eng::Vec2 yesButtonPosition(const eng::Size& visible);
    static eng::Vec2 backButtonPosition(const eng::Size& visible);

private:
    void answer(bool yes);

    std::function<void()> onYes_;
    bool answered_ = false;
};
