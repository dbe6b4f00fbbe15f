/*
 * Makes a button near the top right corner that runs the given callback when a touch on it ends,
 * and does so once.
 */
#include "story/ReplayCloseButton.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

eng::ui::Button* makeReplayCloseButton(std::function<void()> onClose)
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    auto* button = eng::ui::Button::create("popup_close.png", "", "", eng::ui::TextureResType::PLIST);
    button->setClosesOnBack(true);
    button->setPosition(visible.width - 30.f - 16.f, visible.height - 12.f - 32.f);
    button->addTouchEventListener(
        [onClose = std::move(onClose)](eng::Ref* sender, eng::ui::Button::TouchEventType type) {
            auto* self = static_cast<eng::ui::Button*>(sender);
            if (type != eng::ui::Button::TouchEventType::ENDED || !self->isEnabled()) return;
            // Disabled before the callback, which may remove the button along with its layer, as
            // the opening book does; nothing touches the button afterwards.
            self->setEnabled(false);
            onClose();
        });
    return button;
}
