/*
 * Holds a label's text while a requested action runs. `init` starts listening before `exec` can
 * send the request, so even an end announced during the dispatch is heard.
 */
#include "story/EventAction.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "widgets/EventLabel.h"
#include "widgets/StoryEvents.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

} // namespace

bool EventAction::init(int index, const std::string& tag)
{
    index_ = index;
    parameter_ = getPara(tag);
    stop_ = true;
    sent_ = false;
    listenForEnd();
    return true;
}

void EventAction::listenForEnd()
{
    listener_ = eng::ListenerRegistration(
        *dispatcher(), dispatcher()->addCustomEventListener(story::kActionFinished, [this](eng::EventCustom* event) {
            if (event->getPayload().getString() != parameter_) return;
            stop_ = false;
            listener_.remove();
        }));
}

void EventAction::exec(eng::Node* target)
{
    auto* label = dynamic_cast<EventLabel*>(target);
    if (label) {
        // The listener only clears `stop_`; the label is let go by the next `exec`, so this must
        // run before the `sent_` check.
        label->setHold(stop_);
        targetLabel_ = label;
    }
    if (sent_) return;
    sent_ = true;
    dispatcher()->dispatchCustomEvent(story::kActionRequest, static_cast<void*>(this));
}
