/*
 * Turns one offset from the middle into both a button's place in the window and its place on the
 * screen, so scripted taps follow the drawn buttons.
 */
#include "app/AnswerButtons.h"

#include "engine/ui/Button.h"
#include "widgets/MenuParts.h"

namespace answers {

namespace {
constexpr float kTitleSize = 30.f;
}

eng::ui::Button* add(eng::Node& window, const std::string& title, const char* name, eng::Vec2 offset)
{
    const eng::Size size = window.getContentSize();
    eng::ui::Button* button = menu::sheetButton("btn_s_on.png", "btn_s_off.png");
    menu::setButtonTitle(*button, title, kTitleSize);
    button->setName(name);
    // Window coordinates start at a corner, so half the size is added.
    button->setPosition(size.width / 2.f + offset.x, size.height / 2.f + offset.y);
    window.addChild(button);
    return button;
}

eng::Vec2 onScreen(const eng::Size& visible, eng::Vec2 offset)
{
    return eng::Vec2(visible.width / 2.f, visible.height / 2.f) + offset;
}

} // namespace answers
