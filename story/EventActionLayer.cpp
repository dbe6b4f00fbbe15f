/*
 * Turns one script action into one running step. startAction cuts the action's parameter into a
 * command and a target, finds the command in a table and calls the step it names. A step finishes
 * through one of a few endings, which differ in whether they announce the parameter, turn the page
 * or only take the layer away. Listeners sit in slots, so a step can replace or drop one before
 * the layer goes.
 */
#include "story/EventActionLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "story/EventAction.h"
#include "story/TalkLayer.h"
#include "widgets/EventLabel.h"
#include "widgets/Listen.h"
#include "widgets/StoryEvents.h"
#include "widgets/TextureManager.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

} // namespace

EventActionLayer* EventActionLayer::create() { return create_func<EventActionLayer>::create(); }

bool EventActionLayer::init()
{
    if (!Layer::init()) return false;
    listen(closeListener_, story::kReplayClosing, &EventActionLayer::onReplayClosing);
    return true;
}

EventActionLayer::~EventActionLayer()
{
    if (backButton_) {
        // A disabled button calls nobody: the window may outlive this layer.
        backButton_->setEnabled(false);
    }
    if (sheetLoaded_) TextureManager::getInstance()->removeTexture(kSheet);
}

// The table is searched in this order and names must match whole, so a command
// that begins like another ("FINGER", "FINGERLV5") never runs the other one.
const std::vector<EventActionLayer::CommandEntry>& EventActionLayer::commandTable()
{
    // Built on the first call and shared by every layer; the entries hold no object, so
    // startAction supplies its own.
    static const std::vector<CommandEntry> table{
        {"SWIPE", &EventActionLayer::swipe},
        {"TAP", &EventActionLayer::tapHint},
        {"FRAMECHANGE", &EventActionLayer::frameChange},
        {"WFINGER", &EventActionLayer::waitFinger},
        {"WTAPFINGER", &EventActionLayer::waitTapFinger},
        {"FINGER", &EventActionLayer::finger},
        {"TAPFINGER", &EventActionLayer::tapFinger},
        {"FINGERLV5", &EventActionLayer::fingerLevelFive},
        {"ATTACK", &EventActionLayer::attack},
        {"CLOSE", &EventActionLayer::closeAll},
        {"PEACE", &EventActionLayer::grantPeace},
        {"RAREPOP", &EventActionLayer::popRare},
        {"ITEMADD", &EventActionLayer::grantItem},
        {"WAIT", &EventActionLayer::waitControl},
        {"ATTACKENDING", &EventActionLayer::attackEnding},
        {"ATTACKENDING2", &EventActionLayer::attackEnding2},
        {"NEXTSCENE", &EventActionLayer::nextScene},
        {"ENDPHOTO", &EventActionLayer::endPhoto},
        {"RAREPHOTO", &EventActionLayer::rarePhoto},
        {"BTNREVIEW", &EventActionLayer::reviewButton},
        {"BTNGAME", &EventActionLayer::backToGameButton},
        {"FRAME_OFF", &EventActionLayer::frameOff},
        {"FRAME_ON", &EventActionLayer::frameOn},
        {"FRAME_CENTER", &EventActionLayer::frameCenter},
        {"FRAME_TOP", &EventActionLayer::frameTop},
        {"FRAME_TOP2", &EventActionLayer::frameTop2},
        {"FRAME_BOTTOM", &EventActionLayer::frameBottom},
        {"FRAME_BOTTOM2", &EventActionLayer::frameBottom2},
        {"SP", &EventActionLayer::waitSign},
    };
    return table;
}

// "FINGER,メニュー" gives the command FINGER and the target メニュー; "CLOSE" gives a command and an empty
// target. A null action leaves the earlier parameter in place and runs that.
void EventActionLayer::startAction(EventAction* action)
{
    if (action) {
        action_ = eng::Retained<EventAction>(action);
        parameter_ = action->getParameter();
    }
    const std::vector<std::string> pieces = GameManager::split(parameter_, ',');
    command_ = pieces.empty() ? "" : pieces[0];
    // Anything but exactly two pieces leaves the target empty, and getActionKeyIndex answers 0 for
    // that, so a pointing step would use the table's first row.
    target_ = pieces.size() == 2 ? pieces[1] : "";
    // Loaded before the step runs, because the steps build their pictures from frames by name. The
    // flag keeps one load matched by one removal in the destructor.
    if (!sheetLoaded_) {
        TextureManager::getInstance()->addTexture(kSheet);
        sheetLoaded_ = true;
    }
    for (const CommandEntry& entry : commandTable()) {
        if (command_ == entry.name) {
            (this->*entry.run)();
            // Leave without touching a member: a step such as CLOSE has already taken the layer
            // off its parent by now.
            return;
        }
    }
    // An unknown command still announces itself, or the held text would wait for ever.
    endActionRemove();
}

// Any missing link gives null, as does a window whose parent is no TalkLayer, so callers check the
// result.
TalkLayer* EventActionLayer::getTalk() const
{
    if (!action_ || !action_->getTargetLabel()) return nullptr;
    eng::Node* window = action_->getTargetLabel()->getParent();
    return window ? dynamic_cast<TalkLayer*>(window->getParent()) : nullptr;
}

void EventActionLayer::endAction() { dispatcher()->dispatchCustomEvent(story::kActionFinished, parameter_); }

void EventActionLayer::endActionRemove()
{
    // A listener of the announcement may take the scene down; stay alive until it returns.
    const eng::Retained<EventActionLayer> keep(this);
    endAction();
    removeFromParent();
}

// For steps such as finger and tapFinger that called endAction at their start; endActionRemove
// would announce the parameter twice.
void EventActionLayer::endRemove() { removeFromParent(); }

void EventActionLayer::releaseAndTurnPage()
{
    // Masked before the page turns, so a step that starts on the next page keeps
    // the control it unmasks.
    progress().onButtonMask(Progress::eMaskAll);
    // Both dispatches can lead to the layer's removal, and the lines after them still use its
    // members.
    const eng::Retained<EventActionLayer> keep(this);
    endAction();
    dispatcher()->dispatchCustomEvent(story::kPageTouch);
    dropListener(listenerA_);
    dropListener(listenerB_);
    removeFromParent();
}

void EventActionLayer::listen(eng::EventListenerCustom*& slot, const char* eventName,
                              void (EventActionLayer::*handler)(eng::EventCustom*))
{
    // Without this the older listener would stay registered with no pointer left to drop it by.
    dropListener(slot);
    slot = events::listen(this, eventName, handler);
}

// Clearing the slot makes a second drop harmless: onBattleOver drops both listeners, and
// releaseAndTurnPage later drops them again.
void EventActionLayer::dropListener(eng::EventListenerCustom*& slot)
{
    if (!slot) return;
    dispatcher()->removeEventListener(slot);
    slot = nullptr;
}

void EventActionLayer::onReplayClosing(eng::EventCustom* /*event*/)
{
    // Stops the running sequence before its last call can announce the action.
    stopAllActions();
    // A finger that taps in a loop runs its own actions, which stopping the layer's does not
    // reach.
    for (eng::Node* child : getChildren())
        child->stopAllActions();
    removeFromParent();
}

// A missing frame yields an empty sprite, so callers need no null check. The picture starts
// transparent and stays unseen until the caller fades it in.
eng::Sprite* EventActionLayer::addPicture(const std::string& frameName)
{
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frameName);
    if (!picture) picture = eng::Sprite::create();
    picture->setOpacity(0);
    addChild(picture);
    return picture;
}

eng::Sprite* EventActionLayer::addFinger(const std::string& target)
{
    finger_ = addPicture("tuto_tap_01.png");
    setFingerPosition(finger_, target);
    return finger_;
}
