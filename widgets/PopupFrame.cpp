/*
 * Builds a popup from the back to the front: initFrame() adds the cover, then addWindow() puts a
 * picture over it, moved and shrunk if a talk window's band is in the way. The close-all listener
 * is kept in one pointer that is null while nothing is heard, so it can be dropped early and more
 * than once.
 */
#include "widgets/PopupFrame.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "widgets/GameEvents.h"
#include "widgets/ModalLayer.h"
#include "widgets/TalkBand.h"
#include "widgets/VisibleScreen.h"

#include <utility>

bool PopupFrame::initFrame(const Cover& cover)
{
    if (!Layer::init()) return false;
    setCascadeOpacityEnabled(true);
    cover_ = ModalLayer::create(cover.offset, cover.alpha);
    if (!cover_) return false;
    addChild(cover_);
    if (cover.fadeInSeconds > 0.f) cover_->fadeIn(cover.fadeInSeconds);
    return true;
}

eng::Sprite* PopupFrame::addWindow(const std::string& file, int tag, eng::Node* parent)
{
    const eng::Size visible = screen::visibleSize();
    eng::Sprite* window = addWindow(file, tag, parent, {visible.width / 2.f, visible.height / 2.f});
    // A talk window that a step moved to an edge keeps its band: the popup it
    // explains stands in the rest of the screen.
    const talk_band::Placement placed = talk_band::placeClear(window->getPosition(), window->getContentSize());
    // Both values belong together: the centre was worked out for the window at this scale.
    window->setPosition(placed.centre);
    window->setScale(placed.scale);
    return window;
}

eng::Sprite* PopupFrame::addWindow(const std::string& file, int tag, eng::Node* parent, eng::Vec2 position)
{
    eng::Sprite* window = eng::Sprite::create(file);
    // With an empty sprite in its place, callers can use the returned window without a null check.
    if (!window) window = eng::Sprite::create();
    window->setCascadeOpacityEnabled(true);
    window->setPosition(position);
    (parent ? parent : this)->addChild(window, 0, tag);
    return window;
}

void PopupFrame::closeOnCloseAll(std::function<void()> close)
{
    // Dropping the earlier listener first keeps at most one, so a second call replaces the
    // callback instead of adding to it.
    ignoreCloseAll();
    closeAllListener_ =
        addCustomListener(events::kCloseAll, [close = std::move(close)](eng::EventCustom*) { close(); });
}

void PopupFrame::ignoreCloseAll()
{
    if (!closeAllListener_) return;
    getEventDispatcher()->removeEventListener(closeAllListener_);
    // Clearing the pointer makes a repeated call do nothing.
    closeAllListener_ = nullptr;
}
