/*
 * Builds a question with two buttons that both end in answer(), as does a call to close all
 * popups. Only the first answer counts: もどる fades the layer out, while the action removes it at
 * once and then runs the callback. The button offsets serve init and the static position methods
 * alike, so both must keep using the same constants.
 */
#include "app/ConfirmLayer.h"

#include "app/AnswerButtons.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Retained.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "widgets/MenuParts.h"

#include <utility>

namespace {

constexpr int kWindowTag = 2000;
constexpr float kAnswersDrop = -110.f;
const eng::Vec2 kYesOffset{-answers::kHalfSpacing, kAnswersDrop};
const eng::Vec2 kBackOffset{answers::kHalfSpacing, kAnswersDrop};
constexpr float kQuestionOffsetY = 40.f;
constexpr float kQuestionSize = 26.f;
constexpr float kQuestionWidth = 500.f;

} // namespace

ConfirmLayer* ConfirmLayer::create(const std::string& question, const std::string& action, std::function<void()> onYes)
{
    return create_func<ConfirmLayer>::create(question, action, std::move(onYes));
}

bool ConfirmLayer::init(const std::string& question, const std::string& action, std::function<void()> onYes)
{
    if (!initFrame({.alpha = 128, .fadeInSeconds = 0.1f})) return false;
    onYes_ = std::move(onYes);
    setName(kName);
    eng::Sprite* window = addWindow(kSmallWindowFile, kWindowTag);
    const eng::Size size = window->getContentSize();
    if (eng::Label* label =
            menu::addLabel(*window, question, kQuestionSize, menu::kBrown,
                           {size.width / 2.f, size.height / 2.f + kQuestionOffsetY}, menu::Align::CENTER)) {
        label->setMaxLineWidth(kQuestionWidth);
    }
    eng::ui::Button* yes = answers::add(*window, action, kYesButtonName, kYesOffset);
    yes->addClickEventListener([this](eng::Ref*) { answer(true); });
    menu::makeQuiet(*yes);
    eng::ui::Button* back = answers::add(*window, "もどる", kBackButtonName, kBackOffset);
    back->addClickEventListener([this](eng::Ref*) { answer(false); });
    back->setClosesOnBack(true);
    back->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
    // Being closed from outside counts as もどる, so the action never runs without its button.
    closeOnCloseAll([this] { answer(false); });
    menu::growIn(*window);
    SoundManager::getInstance()->playOpen();
    return true;
}

void ConfirmLayer::answer(bool yes)
{
    // The layer stays in the scene while it fades out, so a second tap can still arrive and must
    // do nothing.
    if (answered_) return;
    answered_ = true;
    // A lookup by kName no longer finds a question that has been answered.
    setName("");
    if (!yes) {
        SoundManager::getInstance()->playClose();
        menu::fadeOutAndRemove(*this);
        return;
    }
    SoundManager::getInstance()->playOpen();
    // Gone before the answer runs: the answer may start the game again.
    const eng::Retained<ConfirmLayer> keep(this);
    // This may drop the scene's last reference; `keep` holds the layer, and onYes_ with it, until
    // the callback returns.
    removeFromParent();
    if (onYes_) onYes_();
}

// On a 640 × 1136 screen this is 320 − 130 = 190 across and 568 − 110 = 458 up.
eng::Vec2 ConfirmLayer::yesButtonPosition(const eng::Size& visible) { return answers::onScreen(visible, kYesOffset); }

eng::Vec2 ConfirmLayer::backButtonPosition(const eng::Size& visible) { return answers::onScreen(visible, kBackOffset); }
