/*
 * Turns the value in a label tag into an ink, a scale, a pause or a shake. Each instruction parses
 * its tag once in init, keeping the text index and the value, and exec later applies that value to
 * the node it is given. Ink, scale and pause need an EventLabel as target; the shake runs on
 * whatever node it gets.
 */
#include "widgets/LabelEvents.h"

#include "engine/scene/Node.h"
#include "widgets/EventLabel.h"
#include "widgets/Shake.h"

#include <cstdlib>
#include <utility>

namespace {

// Only the exact text "DEF" gives the fallback; text that does not start with a number reads as 0,
// and "1.5x" reads as 1.5.
float numberOrDefault(const std::string& text, float fallback)
{
    if (text == "DEF") return fallback;
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// Gives null for a null target or another kind of node, and the callers then do nothing.
EventLabel* asLabel(eng::Node* target) { return dynamic_cast<EventLabel*>(target); }

} // namespace

eng::Color3B EventColor::colorNamed(const std::string& name)
{
    static const std::pair<const char*, eng::Color3B> kNamed[] = {
        {"WHITE", {255, 255, 255}}, {"BLUE", {0, 0, 255}},      {"GREEN", {0, 255, 0}},
        {"RED", {255, 0, 0}},       {"MAGENTA", {255, 0, 255}}, {"ORANGE", {255, 127, 0}},
        {"GRAY", {166, 166, 166}},  {"BLACK", {0, 0, 0}},       {"YELLOW", {255, 255, 0}},
    };
    for (const auto& [named, color] : kNamed) {
        // The match is exact and case-sensitive, so "red" falls through to the story ink.
        if (name == named) return color;
    }
    return EventLabel::kStoryInk;
}

bool EventColor::init(int index, const std::string& tag)
{
    index_ = index;
    ink_ = colorNamed(getPara(tag));
    return true;
}

void EventColor::exec(eng::Node* target)
{
    if (EventLabel* label = asLabel(target)) label->setInk(ink_);
}

bool EventScale::init(int index, const std::string& tag)
{
    index_ = index;
    scale_ = numberOrDefault(getPara(tag), 1.f);
    return true;
}

void EventScale::exec(eng::Node* target)
{
    if (EventLabel* label = asLabel(target)) label->setLetterScale(scale_);
}

bool EventWait::init(int index, const std::string& tag)
{
    index_ = index;
    seconds_ = numberOrDefault(getPara(tag), 0.f);
    return true;
}

void EventWait::exec(eng::Node* target)
{
    if (EventLabel* label = asLabel(target)) label->setWaitTime(seconds_);
}

bool EventShake::init(int index, const std::string& tag)
{
    index_ = index;
    seconds_ = static_cast<float>(std::strtod(getPara(tag).c_str(), nullptr));
    return true;
}

void EventShake::exec(eng::Node* target)
{
    if (target) target->runAction(Shake::create(seconds_, kStrength));
}
