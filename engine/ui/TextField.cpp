/*
 * Shows one line of editable text through two labels, one for the text or placeholder and one for
 * the caret. A tap or `openKeyboard` makes the field the `TextInput` receiver, and being that
 * receiver is what `isEditing` means; no separate flag exists. Host input then changes `text_` or
 * `composition_`, and `refreshDisplay` rebuilds both labels from them. Changes to the text go
 * through `setString`, which applies the limit and tells the delegate.
 */
#include "engine/ui/TextField.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/ui/TextEditing.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WidgetMetrics.h"
#include "engine/ui/WidgetTouch.h"

#include <cmath>

namespace eng::ui {

TextField* TextField::getEditing() { return dynamic_cast<TextField*>(ui::TextInput::receiver()); }

TextField* TextField::create(Size size, const std::string& fontFile, float fontSize)
{
    return create_func<TextField>::create(size, fontFile, fontSize);
}

bool TextField::init(Size size, const std::string& fontFile, float fontSize)
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    // An empty font name selects the default font.
    const std::string font = fontFile.empty() ? metrics::DEFAULT_FONT_FILE : fontFile;
    label_ = Label::createWithTTF("", font, fontSize);
    caret_ = Label::createWithTTF("|", font, fontSize);
    if (!label_ || !caret_) return false;
    label_->setAnchorPoint(Vec2(0.f, 0.5f));
    caret_->setAnchorPoint(Vec2(0.f, 0.5f));
    caret_->setVisible(false);
    addChild(label_);
    addChild(caret_);

    TouchHandlers handlers;
    handlers.began = [this](Touch* touch) { return touchBegan(touch); };
    handlers.ended = [this](Touch* touch) { touchEnded(touch); };
    // Not swallowing lets a touch that lands here also reach other listeners.
    attachTouchListener(this, std::move(handlers), false);
    refreshDisplay();
    return true;
}

// Clears the receiver pointer if it still names this field, so no dangling pointer stays behind;
// the delegate is not told.
TextField::~TextField() { ui::TextInput::detach(this); }

void TextField::setString(const std::string& text)
{
    const std::string limited =
        maxLength_ > 0 ? std::string(firstCharacters(text, static_cast<std::size_t>(maxLength_))) : text;
    // An unchanged text stops here, so the delegate hears of real changes only.
    if (limited == text_) return;
    text_ = limited;
    refreshDisplay();
    if (delegate_) delegate_->textFieldTextChanged(this, text_);
}

void TextField::setPlaceHolder(const std::string& text)
{
    placeholder_ = text;
    refreshDisplay();
}

void TextField::setFontColor(const Color3B& color)
{
    textColor_ = color;
    refreshDisplay();
}

void TextField::setPlaceholderFontColor(const Color3B& color)
{
    placeholderColor_ = color;
    refreshDisplay();
}

void TextField::setMaxLength(int characters)
{
    maxLength_ = characters < 0 ? 0 : characters;
    // Running the current text through `setString` shortens it at once: with "abcde" and a new
    // limit of 3, "abc" remains and the delegate is told.
    setString(text_);
}

void TextField::openKeyboard()
{
    if (isEditing()) return;
    blink_ = 0.f;
    // Attaching first closes any other field being edited, so that field's delegate hears of its
    // end before ours hears of the beginning.
    ui::TextInput::attach(this, screenRect());
    scheduleUpdate();
    refreshDisplay();
    if (delegate_) delegate_->textFieldEditingDidBegin(this);
}

void TextField::closeKeyboard()
{
    if (!isEditing()) return;
    // Detach comes first: `refreshDisplay` then hides the caret, and a delegate that calls
    // `closeKeyboard` again returns at the guard above.
    ui::TextInput::detach(this);
    composition_.clear();
    unscheduleUpdate();
    refreshDisplay();
    if (delegate_) {
        // The delegate may drop the last other reference to the field; the extra one keeps it
        // alive until the call returns.
        retain();
        delegate_->textFieldEditingDidEnd(this);
        release();
    }
}

void TextField::insertText(const std::string& text)
{
    composition_.clear();
    // setString cuts to the maximum length; the display changes even when the text
    // does not (the composition it showed is gone).
    setString(text_ + text);
    refreshDisplay();
}

void TextField::setComposition(const std::string& text)
{
    composition_ = text;
    refreshDisplay();
}

void TextField::deleteBackward()
{
    if (text_.empty()) return;
    std::string shorter = text_;
    eraseLastCharacter(shorter);
    setString(shorter);
}

void TextField::pressReturn()
{
    if (!isEditing()) return;
    // Held across both steps, since the delegate could release the field before `closeKeyboard`
    // runs. If the delegate closes it itself, the later call does nothing.
    retain();
    if (delegate_) delegate_->textFieldReturn(this);
    closeKeyboard();
    release();
}

void TextField::onExit()
{
    closeKeyboard();
    Node::onExit();
}

void TextField::update(float dt)
{
    blink_ += dt;
    // With 0.5 s the cycle lasts 1 s: at 1.2 s the remainder is 0.2 and the caret shows, at 1.7 s
    // it is 0.7 and the caret is hidden.
    const bool on = std::fmod(blink_, 2.f * metrics::CARET_BLINK_SECONDS) < metrics::CARET_BLINK_SECONDS;
    caret_->setVisible(isEditing() && on);
}

void TextField::refreshDisplay()
{
    // Setters may run before `init` has created the labels.
    if (!label_) return;
    const bool showPlaceholder = text_.empty() && composition_.empty();
    label_->setString(showPlaceholder ? placeholder_ : text_ + composition_);
    label_->setTextColor(Color4B(showPlaceholder ? placeholderColor_ : textColor_, 255));
    const float middle = getContentSize().height * 0.5f;
    label_->setPosition(0.f, middle);
    caret_->setTextColor(Color4B(textColor_, 255));
    // The width is read after the label received its new string, so the caret sits behind the
    // composition too.
    caret_->setPosition(showPlaceholder ? 0.f : label_->getContentSize().width, middle);
    caret_->setVisible(isEditing());
}

Rect TextField::screenRect() const
{
    const Size size = getContentSize();
    return getNodeToWorldTransform().applyToRect(Rect(0.f, 0.f, size.width, size.height));
}

bool TextField::touchBegan(Touch* touch)
{
    const bool inside = hitsContent(this, touch->getLocation()) && isShownOnScreen(this);
    // A touch anywhere else ends the editing; it is not ours to keep.
    if (!inside) {
        closeKeyboard();
        return false;
    }
    return true;
}

void TextField::touchEnded(Touch* touch)
{
    // Editing opens on release, and only if the finger is still over the field.
    if (hitsContent(this, touch->getLocation())) openKeyboard();
}

} // namespace eng::ui
