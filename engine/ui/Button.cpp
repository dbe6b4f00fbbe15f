/*
 * Builds a button from child sprites and a label made on demand, and turns touches or keys into
 * callbacks. Setters store their value and then refresh through updateSize for geometry or
 * updateLook for the visible picture and tint. Touch handlers update the highlight first and call
 * report last, which is the one place that runs the user's callbacks. A key press goes through the
 * same report, after checking that a finger could reach the button's centre.
 */
#include "engine/ui/Button.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetMetrics.h"
#include "engine/ui/WidgetTouch.h"

#include <algorithm>

namespace eng::ui {

namespace {

constexpr float PRESSED_ZOOM = 1.1f;
constexpr int TITLE_Z = 1;
// How a disabled button without a disabled picture darkens its normal one.
constexpr Color3B DIMMED_TINT{140, 140, 140};

} // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return create_func<Button>::create(normal, pressed, disabled, type);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    loadTextures(normal, pressed, disabled, type);

    TouchHandlers handlers;
    handlers.began = [this](Touch* touch) { return touchBegan(touch); };
    handlers.moved = [this](Touch* touch) { touchMoved(touch); };
    handlers.ended = [this](Touch* touch) { touchEnded(touch); };
    handlers.cancelled = [this](Touch*) { touchCancelled(); };
    // Kept because setSwallowTouches changes this listener later and pressByKey refuses to act
    // while it is disabled.
    listener_ = attachTouchListener(this, std::move(handlers), swallow_);
    return true;
}

Sprite* Button::makePicture(const std::string& name, TextureResType type)
{
    if (name.empty()) return nullptr;
    return type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

void Button::replacePicture(Sprite*& slot, const std::string& name, TextureResType type)
{
    if (slot) slot->removeFromParent();
    // The slot is overwritten at once because the removed sprite may already be gone. An empty
    // name leaves it null, which is how a picture is taken away.
    slot = makePicture(name, type);
    if (slot) addChild(slot);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    replacePicture(normal_, normal, type);
    replacePicture(pressed_, pressed, type);
    replacePicture(disabled_, disabled, type);
    updateSize();
    updateLook();
}

// The normal picture sets the size; the title counts only when there is no normal picture, even if
// the other two exist. Each side is then raised to the minimum: an 80 by 30 picture with a minimum
// of 100 by 44 gives 100 by 44, with everything centred at (50, 22).
void Button::updateSize()
{
    Size size = normal_ ? normal_->getContentSize() : Size::ZERO;
    if (!normal_ && title_) size = title_->getContentSize();
    size = Size(std::max(size.width, minimumSize_.width), std::max(size.height, minimumSize_.height));
    setContentSize(size);
    const Vec2 middle(size.width * 0.5f, size.height * 0.5f);
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (!picture) continue;
        picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        picture->setPosition(middle);
    }
    if (title_) title_->setPosition(middle);
}

void Button::updateLook()
{
    // Dimming wins over the highlight: a dimmed button shows its disabled picture, or the normal
    // one if it has none, even while highlighted. At most one of the three sprites stays visible.
    const bool dimmed = !enabled_ || !bright_;
    Sprite* shown = normal_;
    if (dimmed && disabled_) shown = disabled_;
    if (!dimmed && highlighted_ && pressed_) shown = pressed_;
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (picture) picture->setVisible(picture == shown);
    }
    // With no picture of its own for it, a disabled button still looks disabled.
    if (normal_) normal_->setColor(dimmed && !disabled_ ? DIMMED_TINT : Color3B::WHITE);
    const bool zoom = pressedZoom_ && highlighted_ && !dimmed;
    if (zoom != zoomed_) {
        zoomed_ = zoom;
        const float scale = zoom ? PRESSED_ZOOM : 1.f;
        for (Node* part : {static_cast<Node*>(shown), static_cast<Node*>(title_)}) {
            if (part) part->setScale(scale);
        }
    }
}

Label* Button::getTitleLabel()
{
    // Font, size and colour set before the label exists wait in their fields and are applied here.
    // If creation fails, title_ stays null and the next call tries again.
    if (!title_) {
        title_ = Label::createWithTTF("", titleFontFile(), titleSize_);
        if (!title_) return nullptr;
        title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title_->setTextColor(Color4B(titleColor_, 255));
        addChild(title_, TITLE_Z);
        updateSize();
    }
    return title_;
}

std::string Button::titleFontFile() const { return titleFont_.empty() ? metrics::DEFAULT_FONT_FILE : titleFont_; }

void Button::setTitleText(const std::string& text)
{
    if (Label* label = getTitleLabel()) {
        label->setString(text);
        // The new text may change the button's own size when there is no normal picture, and the
        // title has to be centred again.
        updateSize();
    }
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& fontFile)
{
    titleFont_ = fontFile;
    if (title_) {
        title_->setTTFConfig(TTFConfig(titleFontFile(), titleSize_));
        updateSize();
    }
}

void Button::setTitleFontSize(float size)
{
    titleSize_ = size;
    if (title_) {
        title_->setTTFConfig(TTFConfig(titleFontFile(), size));
        updateSize();
    }
}

void Button::setTitleColor(const Color3B& color)
{
    titleColor_ = color;
    if (title_) title_->setTextColor(Color4B(color, 255));
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // A touch already in progress then ends as CANCELED, since touchEnded checks enabled_ again.
    if (!enabled_) highlighted_ = false;
    updateLook();
}

void Button::setBright(bool bright)
{
    bright_ = bright;
    updateLook();
}

void Button::setSwallowTouches(bool swallow)
{
    swallow_ = swallow;
    setListenerSwallows(listener_, swallow);
}

void Button::setMinimumSize(const Size& size)
{
    minimumSize_ = size;
    updateSize();
}

bool Button::hitTest(Vec2 worldPoint) const
{
    return hitsContent(this, worldPoint) && isWorldPointReachable(this, worldPoint);
}

void Button::setPressedByKeys(std::vector<KeyCode> keys)
{
    keys_ = std::move(keys);
    // One listener serves the button for good and reads keys_ at each press. A later call
    // therefore only swaps the keys, and an empty list leaves the listener matching nothing.
    if (keyListener_ || keys_.empty()) return;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode code, Event* event) {
        // The event is stopped only if the press really happened, so a covered or disabled button
        // lets the key travel on to other listeners.
        if (std::find(keys_.begin(), keys_.end(), code) != keys_.end() && pressByKey()) event->stopPropagation();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    keyListener_ = listener;
}

bool Button::pressByKey()
{
    if (!enabled_ || !isRunning() || !isShownOnScreen(this) || !listener_ || !listener_->isEnabled()) return false;
    const Size size = getContentSize();
    // The test point is the centre in world space; for a 120 by 40 button it is local (60, 20). If
    // just that point is covered, the key is refused even though a finger could still hit an edge.
    const Vec2 centre = convertToWorldSpace({size.width / 2.f, size.height / 2.f});
    if (!hitTest(centre) || isCoveredAt(this, centre)) return false;
    report(TouchEventType::BEGAN);
    report(TouchEventType::ENDED);
    return true;
}

void Button::report(TouchEventType type)
{
    // A callback may remove (and so release) the button.
    retain();
    if (touchCallback_) touchCallback_(this, type);
    // The click callback runs after the touch callback and only for ENDED, so a cancelled touch
    // never counts as a click.
    if (type == TouchEventType::ENDED && clickCallback_) clickCallback_(this);
    release();
}

bool Button::touchBegan(Touch* touch)
{
    // A refused touch changes no state and runs no callback.
    if (!enabled_ || !isRunning() || !isShownOnScreen(this) || !hitTest(touch->getLocation())) return false;
    highlighted_ = true;
    updateLook();
    report(TouchEventType::BEGAN);
    return true;
}

void Button::touchMoved(Touch* touch)
{
    // The highlight follows the finger, going off when it leaves the button and on again when it
    // returns. The look is refreshed only on such a change, while MOVED is reported every time.
    const bool inside = hitTest(touch->getLocation()) && !isInsideDraggedWidget(this, *touch);
    if (inside != highlighted_) {
        highlighted_ = inside;
        updateLook();
    }
    report(TouchEventType::MOVED);
}

void Button::touchEnded(Touch* touch)
{
    // Decided afresh from where the finger lifts, not from the highlight, so sliding off and back
    // on still counts as a press.
    const bool press = enabled_ && hitTest(touch->getLocation()) && !isInsideDraggedWidget(this, *touch);
    highlighted_ = false;
    updateLook();
    report(press ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Button::touchCancelled()
{
    // The highlight is cleared before reporting, so a callback that asks isHighlighted already
    // gets false, and no member is used after a callback that may have removed the button.
    highlighted_ = false;
    updateLook();
    report(TouchEventType::CANCELED);
}

} // namespace eng::ui
