#include "app/QuitQuestionLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Retained.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"

#include <utility>

namespace {

constexpr int kWindowTag = 2000;
constexpr int kCoverAlpha = 128;
// The answers sit side by side in the lower half of the window, the question above.
constexpr float kAnswerOffsetX = 130.f;
constexpr float kAnswerOffsetY = -70.f;
constexpr float kQuestionOffsetY = 50.f;
constexpr float kQuestionSize = 30.f;
constexpr float kAnswerSize = 30.f;

eng::Vec2 windowMiddle(const eng::Size& visible) { return {visible.width / 2.f, visible.height / 2.f}; }

} // namespace

QuitQuestionLayer* QuitQuestionLayer::create(std::function<void()> onQuit)
{
    return create_func<QuitQuestionLayer>::create(std::move(onQuit));
}

bool QuitQuestionLayer::init(std::function<void()> onQuit)
{
    if (!initFrame({.alpha = kCoverAlpha, .fadeInSeconds = 0.1f})) return false;
    onQuit_ = std::move(onQuit);
    setName(kName);
    eng::Sprite* window = addWindow(kSmallWindowFile, kWindowTag);
    const eng::Size size = window->getContentSize();
    menu::addLabel(*window, kQuestionText, kQuestionSize, menu::kBrown,
                   {size.width / 2.f, size.height / 2.f + kQuestionOffsetY}, menu::Align::CENTER);
    eng::ui::Button* quit = addAnswer(*window, kQuitTitle, kQuitButtonName, -kAnswerOffsetX);
    quit->addClickEventListener([this](eng::Ref*) { answerQuit(); });
    menu::makeQuiet(*quit);
    eng::ui::Button* back = addAnswer(*window, kBackTitle, kBackButtonName, kAnswerOffsetX);
    // Enter and Space go back to play: no key ends the game by mistake.
    back->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
    back->addClickEventListener([this](eng::Ref*) { answerBack(); });
    menu::growIn(*window);
    SoundManager::getInstance()->playOpen();
    return true;
}

eng::ui::Button* QuitQuestionLayer::addAnswer(eng::Node& window, const char* title, const char* name, float offsetX)
{
    const eng::Size size = window.getContentSize();
    eng::ui::Button* button = menu::sheetButton("btn_s_on.png", "btn_s_off.png");
    menu::setButtonTitle(*button, title, kAnswerSize);
    button->setName(name);
    button->setPosition(size.width / 2.f + offsetX, size.height / 2.f + kAnswerOffsetY);
    window.addChild(button);
    return button;
}

void QuitQuestionLayer::answerBack()
{
    if (answered_) return;
    answered_ = true;
    // While it fades it is no longer the open question: a back key now asks anew.
    setName("");
    SoundManager::getInstance()->playClose();
    menu::fadeOutAndRemove(*this);
}

void QuitQuestionLayer::answerQuit()
{
    if (answered_) return;
    answered_ = true;
    // Gone before the exit starts, so the exit's own pictures are not under it.
    const eng::Retained<QuitQuestionLayer> keep(this);
    removeFromParent();
    if (onQuit_) onQuit_();
}

eng::Vec2 QuitQuestionLayer::quitButtonPosition(const eng::Size& visible)
{
    return windowMiddle(visible) + eng::Vec2(-kAnswerOffsetX, kAnswerOffsetY);
}

eng::Vec2 QuitQuestionLayer::backButtonPosition(const eng::Size& visible)
{
    return windowMiddle(visible) + eng::Vec2(kAnswerOffsetX, kAnswerOffsetY);
}
