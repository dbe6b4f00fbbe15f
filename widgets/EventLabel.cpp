#include "widgets/EventLabel.h"

#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "widgets/EventBase.h"
#include "widgets/StoryEvents.h"

#include <new>

EventLabel* EventLabel::createWithTTF(const eng::TTFConfig& config, const std::string& text,
                                      eng::TextHAlignment hAlignment, int maxLineWidth)
{
    auto* label = new (std::nothrow) EventLabel();
    if (!label) return nullptr;
    if (!label->init() || !label->setTTFConfig(config)) {
        delete label;
        return nullptr;
    }
    label->setAlignment(hAlignment, eng::TextVAlignment::TOP);
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setString(text);
    label->autorelease();
    return label;
}

EventLabel::~EventLabel() { clearAttributes(); }

bool EventLabel::setTTFConfig(const eng::TTFConfig& config)
{
    if (!Label::setTTFConfig(config)) return false;
    reserveLetters(kReservedLetters);
    return true;
}

void EventLabel::clearAttributes()
{
    std::vector<EventBase*> old;
    old.swap(attributes_);
    for (EventBase* attribute : old)
        attribute->release();
}

void EventLabel::addAttribute(EventBase* attribute)
{
    if (!attribute) return;
    attribute->retain();
    attributes_.push_back(attribute);
}

void EventLabel::runEventText(const std::string& text, float interval, bool quiet)
{
    ++generation_;
    // A timer of the previous text must not tick on this one, also when this one
    // is shown at once or is empty.
    unschedule(kTextTimer);

    ink_ = {getTextColor().r, getTextColor().g, getTextColor().b};
    // Each letter gets its ink when it appears; the node and text colours stay white
    // so that the ink shows as it is.
    setColor(eng::Color3B::WHITE);
    letterScale_ = 1.f;
    lineOffset_ = 0.f;
    clearAttributes();
    waitTime_ = 0.f;
    skip_ = finished_ = hold_ = false;
    if (interval < 0.f) {
        interval = 0.f;
        skip_ = true;
    }

    setStringAfresh(makeAttr(text));
    setTextColor({255, 255, 255, 255});
    for (int i = 0; i < getStringLength(); ++i) {
        if (eng::Sprite* letter = getLetter(i)) letter->setVisible(false);
    }
    cursor_ = 0;
    attributeIndex_ = 0;

    if (getStringLength() == 0) {
        execAttr(0);
    } else if (skip_) {
        oneStepInterval(quiet, 0.f);
    } else {
        schedule([this, quiet](float dt) { oneStepInterval(quiet, dt); }, interval, kTextTimer);
    }
}

void EventLabel::execAttr(int index)
{
    // An instruction may remove the talk window, and with it the last other reference.
    const eng::Retained<EventLabel> self(this);
    const uint64_t generation = generation_;
    // A snapshot: an instruction may start a new text, which replaces the list.
    std::vector<EventBase*> bound;
    for (EventBase* attribute : attributes_) {
        if (attribute->getIndex() != index) continue;
        attribute->retain();
        bound.push_back(attribute);
    }
    for (EventBase* attribute : bound) {
        if (generation == generation_) attribute->exec(this);
        attribute->release();
    }
}

void EventLabel::revealLetter(eng::Sprite* letter)
{
    letter->setColor(ink_);
    const float width = letter->getContentSize().width;
    // An enlarged letter is drawn from the font at its size, so it is as sharp as the
    // rest; scaling its picture up is the fallback.
    if (letterScale_ == 1.f || !drawLetterEnlarged(cursor_, letterScale_)) letter->setScale(letterScale_);
    // Enlarged letters push the rest of the line right so that they do not overlap.
    const float growth = letter->getContentSize().width * letter->getScaleX() - width;
    letter->setPositionX(letter->getPositionX() + growth * 0.5f + lineOffset_);
    lineOffset_ += growth;
    letter->setVisible(true);
}

void EventLabel::oneStepInterval(bool quiet, float dt)
{
    // An instruction may remove the talk window, and with it the last other reference.
    const eng::Retained<EventLabel> self(this);
    const uint64_t generation = generation_;
    const int length = getStringLength();
    while (cursor_ != length) {
        if (waitTime_ > 0.f && !skip_) {
            waitTime_ -= dt;
            return;
        }
        if (eng::Sprite* letter = getLetter(cursor_)) {
            execAttr(attributeIndex_);
            if (generation != generation_ || hold_) return;
            revealLetter(letter);
            ++attributeIndex_;
        } else {
            lineOffset_ = 0.f;
        }
        ++cursor_;
        if (!skip_) return;
    }
    finishReveal(quiet);
}

void EventLabel::finishReveal(bool quiet)
{
    const uint64_t generation = generation_;
    execAttr(attributeIndex_);
    if (generation != generation_ || hold_) return;
    unschedule(kTextTimer);
    finished_ = true;
    if (!quiet) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(story::kPageTyped);
}
