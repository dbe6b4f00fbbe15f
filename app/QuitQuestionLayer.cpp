#include "app/QuitQuestionLayer.h"

#include "app/AnswerButtons.h"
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
constexpr float kAnswersDrop = -70.f;
const eng::Vec2 kQuitOffset{-answers::kHalfSpacing, kAnswersDrop};
const eng::Vec2 kBackOffset{answers::kHalfSpacing, kAnswersDrop};
constexpr float kQuestionOffsetY = 50.f;
constexpr float kQuestionSize = 30.f;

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
    eng::ui::Button* quit = answers::add(*window, kQuitTitle, kQuitButtonName, kQuitOffset);
    quit->addClickEventListener([this](eng::Ref*) { answerQuit(); });
    menu::makeQuiet(*quit);
    eng::ui::Button* back = answers::add(*window, kBackTitle, kBackButtonName, kBackOffset);
    // Enter and Space go back to play: no key ends the game by mistake.
    back->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
    back->addClickEventListener([this](eng::Ref*) { answerBack(); });
    menu::growIn(*window);
    SoundManager::getInstance()->playOpen();
    return true;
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
    return answers::onScreen(visible, kQuitOffset);
}

eng::Vec2 QuitQuestionLayer::backButtonPosition(const eng::Size& visible)
{
    return answers::onScreen(visible, kBackOffset);
}
