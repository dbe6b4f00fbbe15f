/*
 * Puts a black cover over the screen and takes the touches that begin on it. The touch listener is
 * tied to the cover and asks claims() about each new touch; a true answer swallows it. Fades act
 * on the layer's opacity and leave the cover's own alpha as it was set.
 */
#include "widgets/ModalLayer.h"

#include "engine/action/PropertyActions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

ModalLayer* ModalLayer::create(const eng::Vec2& offset, int alpha)
{
    return create_func<ModalLayer>::create(offset, alpha);
}

bool ModalLayer::init(const eng::Vec2& offset, int alpha)
{
    if (!Layer::init()) return false;
    setCascadeOpacityEnabled(true);

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    cover_ = eng::Sprite::create();
    if (!cover_) return false;
    cover_->setTextureRect(eng::Rect(0.f, 0.f, visible.width, visible.height));
    cover_->setPosition(eng::Vec2(visible.width / 2.f, visible.height / 2.f) + offset);
    cover_->setColor(eng::Color3B::BLACK);
    // Only the low eight bits count: 256 gives 0 and 300 gives 44.
    cover_->setOpacity(static_cast<uint8_t>(alpha & 0xff));

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return claims(touch->getLocation()); };
    // Bound to the cover, it goes with it.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover_);
    addChild(cover_);
    return true;
}

bool ModalLayer::claims(const eng::Vec2& worldPoint) const
{
    // Testing in the cover's own space takes its offset into account; the edges count as inside.
    const eng::Vec2 local = cover_->convertToNodeSpace(worldPoint);
    const eng::Size size = cover_->getContentSize();
    const bool inside = local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
    return inside || swallowOutside_;
}

void ModalLayer::fadeIn(float seconds)
{
    // Starts from transparent whatever the opacity was, so a repeated call begins the fade again.
    setOpacity(0);
    runAction(eng::FadeIn::create(seconds));
}

void ModalLayer::fadeOut(float seconds)
{
    setOpacity(255);
    runAction(eng::FadeOut::create(seconds));
}
