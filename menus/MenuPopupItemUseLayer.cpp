/*
 * Shows what using an item did and reports when the player closes it. init places two texts, the
 * closing button and the sound, and registers close for the close-all event. The button goes
 * through onClose, which notifies the tutorial and the guard display before fading; a close-all
 * event goes straight to close and sends neither notice.
 */
#include "menus/MenuPopupItemUseLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/EventLabel.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"

namespace {

// Puts one text on the panel, starting empty and filled by runEventText. If the label cannot be
// created, the popup goes without that text.
void addResultText(eng::Node& panel, const std::string& text, eng::TextHAlignment alignment, int width,
                   eng::Vec2 anchor, eng::Vec2 position)
{
    EventLabel* label = EventLabel::createWithTTF(GameManager::getFontConfig(28), "", alignment, width);
    if (!label) return;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setTextColor(eng::Color4B(menu::kBrown, 255));
    panel.addChild(label);
    label->runEventText(text, -1.f, true);
}

} // namespace

MenuPopupItemUseLayer* MenuPopupItemUseLayer::create(ItemKind item)
{
    return create_func<MenuPopupItemUseLayer>::create(item);
}

bool MenuPopupItemUseLayer::init(ItemKind item)
{
    if (!initFrame()) return false;
    eng::Sprite* panel = addWindow(kSmallWindowFile, kFrameTag);
    const eng::Size size = panel->getContentSize();
    // Starting at 40 with 80 taken off the width leaves equal margins: a panel 600 wide gives a
    // text 520 wide.
    addResultText(*panel, gameData().getItemUseText(item), eng::TextHAlignment::LEFT, static_cast<int>(size.width) - 80,
                  {0.f, 1.f}, {40.f, size.height - 80.f});
    addResultText(*panel, gameData().getItemUse2Text(item), eng::TextHAlignment::CENTER, static_cast<int>(size.width),
                  {0.5f, 1.f}, {size.width / 2.f, size.height / 2.f - 20.f});
    eng::ui::Button* button = menu::addCloseButton(*panel);
    button->setTag(kCloseTag);
    button->setName("item_result_close");
    button->addClickEventListener([this, button](eng::Ref*) {
        if (closing_ || progress().isButtonMask(Progress::eMaskItemClose)) return;
        // Switched off before onClose, so a second tap cannot send the notices twice.
        menu::setButtonActive(*button, false);
        onClose();
    });
    menu::growIn(*panel);
    SoundManager::getInstance()->playSE("se_lvup.mp3");

    closeOnCloseAll([this] { close(); });
    return true;
}

void MenuPopupItemUseLayer::onClose()
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Free play has no tutorial step waiting, so this notice is left out there.
    if (progress().getGameMode() != GameMode::FreePlay)
        dispatcher->dispatchCustomEvent(events::kTutorialControlUsed, std::string(events::kKeyTutorialItemClose));
    SoundManager::getInstance()->playClose();
    dispatcher->dispatchCustomEvent(events::kGuardChanged);
    close();
}

void MenuPopupItemUseLayer::close()
{
    // The button and a close-all event can both arrive here; the first one starts the fade.
    if (closing_) return;
    closing_ = true;
    menu::fadeOutAndRemove(*this);
}
