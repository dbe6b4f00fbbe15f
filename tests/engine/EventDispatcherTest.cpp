/*
 * Exercises the event dispatcher: the order in which touch listeners are asked, claiming and
 * swallowing, custom events with payloads, and listeners that come or go in the middle of a
 * dispatch. Callbacks append words to a shared log, and each expected list therefore checks order,
 * count and absence together. Touches and keys are fed straight into the dispatcher; frames are
 * run only where a removed node has to be released. Listeners attached to a node follow the node's
 * place in the tree and its lifetime, while the others stay until they are removed.
 */
#include "engine/event/EventDispatcher.h"

#include "EngineFixture.h"
#include "engine/base/Retained.h"
#include "engine/event/ListenerRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

class EventDispatcherTest : public EngineFixture {
protected:
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A touch listener on `node` that logs `name` for every phase it hears.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The returned claim decides whether this listener also hears the moved and ended phases
        // of the same touch.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log_.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + " ended"); };
        if (node) {
            dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            // A positive fixed priority places the listener behind those that are ordered by the
            // scene graph.
            dispatcher().addEventListenerWithFixedPriority(listener, 1);
        }
        return listener;
    }
    // One complete touch under a single id, since the claim made at its start is remembered for
    // the later phases.
    void tap()
    {
        dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(10, 10));
        dispatcher().dispatchTouch(TouchPhase::Moved, 0, Vec2(12, 10));
        dispatcher().dispatchTouch(TouchPhase::Ended, 0, Vec2(12, 10));
    }

    std::vector<std::string> log_;
};

} // namespace

TEST_F(EventDispatcherTest, FrontMostNodeHearsFirstAndSwallowingStopsTheTouch)
{
    Node* back = addNode();
    Node* front = addNode();
    Node* frontChild = addNode(back); // drawn with `back`, so behind `front`
    back->setLocalZOrder(-1);
    listen(nullptr, "fixed", true, false);
    listen(back, "back", true, false);
    // Does not claim, so it logs the start of the touch and then drops out of the moved and ended
    // phases.
    listen(frontChild, "child", false, false);
    listen(front, "front", true, false);
    tap();
    EXPECT_EQ(log_,
              (std::vector<std::string>{"front began", "child began", "back began", "fixed began", "front moved",
                                        "back moved", "fixed moved", "front ended", "back ended", "fixed ended"}));

    // A swallowing claim keeps the touch from everyone behind; hidden nodes hear nothing.
    log_.clear();
    // Takes off the listener that claimed without swallowing, so that the one added next is the
    // only one on this node.
    dispatcher().removeEventListenersForTarget(front);
    listen(front, "front", true, true);
    back->setVisible(false);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(EventDispatcherTest, DeepTreesAreAskedInDrawingOrderWithTheOverlayFirst)
{
    // scene: panel { underlay(z -2), row { button }, hiddenRow(hidden) { lost } }, filler × 50
    Node* panel = addNode();
    Node* underlay = addNode(panel);
    underlay->setLocalZOrder(-2);
    Node* row = addNode(panel);
    Node* button = addNode(row);
    Node* hiddenRow = addNode(panel);
    Node* lost = addNode(hiddenRow);
    hiddenRow->setVisible(false);
    // Siblings without listeners make the tree wide; they must not disturb the order of those that
    // do listen.
    for (int i = 0; i < 50; ++i)
        addNode(panel);
    Node* overlay = Node::create();
    // The overlay hangs on the director and not in the scene, yet its nodes are asked before the
    // scene's.
    Director::getInstance()->setOverlay(overlay);
    Node* advert = addNode(overlay);
    for (auto [node, name] : {std::pair{underlay, "underlay"},
                              {panel, "panel"},
                              {row, "row"},
                              {button, "button"},
                              {lost, "lost"},
                              {advert, "advert"}})
        listen(node, name, false, false);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(10, 10));
    // The reverse of drawing order: the button is drawn over its row and the row over the panel,
    // while a child with negative z is drawn before its parent and so is asked after it. The node
    // under the hidden row is left out although it is itself visible.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"advert began", "button began", "row began", "panel began", "underlay began"}));
    Director::getInstance()->setOverlay(nullptr);
}

TEST_F(EventDispatcherTest, TouchesCarryDesignAndViewLocations)
{
    Vec2 start, view, previous;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch* touch, Event*) {
        start = touch->getStartLocation();
        view = touch->getLocationInView();
        previous = touch->getPreviousLocation();
    };
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    dispatcher().dispatchTouch(TouchPhase::Began, 3, Vec2(100, 1000));
    dispatcher().dispatchTouch(TouchPhase::Moved, 3, Vec2(110, 990));
    dispatcher().dispatchTouch(TouchPhase::Ended, 3, Vec2(120, 980));
    EXPECT_EQ(start, Vec2(100, 1000));
    EXPECT_EQ(previous, Vec2(110, 990));
    // The view location counts y from the top of the 1136 high design, so 980 from the bottom
    // becomes 156. The start stays where the touch began, and the previous location is that of the
    // last move.
    EXPECT_EQ(view, Vec2(120, 1136 - 980));
}

TEST_F(EventDispatcherTest, ListenersChangedDuringADispatchTakeEffectAfterIt)
{
    // Declared apart from its assignment because the callback captures it by reference and reads
    // it only once the event is sent.
    EventListenerCustom* self = nullptr;
    self = dispatcher().addCustomEventListener("PAGE15666A", [&](EventCustom*) {
        log_.push_back("self");
        dispatcher().removeEventListener(self);
        dispatcher().addCustomEventListener("PAGE15666A", [this](EventCustom*) { log_.push_back("added"); });
        dispatcher().dispatchCustomEvent("CLOSE16A6A"); // nested
    });
    EventListenerCustom* later =
        dispatcher().addCustomEventListener("PAGE15666A", [this](EventCustom*) { log_.push_back("later"); });
    dispatcher().addCustomEventListener("CLOSE16A6A", [&](EventCustom*) {
        log_.push_back("nested");
        // A removal counts at once for calls not yet made: the outer dispatch was due to reach
        // this listener next and has to skip it.
        dispatcher().removeEventListener(later); // not yet called in the outer dispatch
    });
    dispatcher().dispatchCustomEvent("PAGE15666A");
    EXPECT_EQ(log_, (std::vector<std::string>{"self", "nested"}));
    log_.clear();
    dispatcher().dispatchCustomEvent("PAGE15666A");
    // The first callback and the later one are gone, and the listener added last time now gets its
    // first call. As nobody sends the nested event any more, its word is missing too.
    EXPECT_EQ(log_, (std::vector<std::string>{"added"}));
}

// A screen built inside an event's callback hears what its own set-up sends at once.
TEST_F(EventDispatcherTest, ListenersAddedDuringOneEventHearOtherEventsAtOnce)
{
    dispatcher().addCustomEventListener("WOISF165AA", [this](EventCustom*) {
        dispatcher().addCustomEventListener("S4S8SQKK01", [this](EventCustom* event) {
            log_.push_back("gauge " + std::to_string(event->getPayload().getInt()));
        });
        // This one is for the event that is being dispatched right now, so unlike the gauge
        // listener it has to wait for the next sending.
        dispatcher().addCustomEventListener("WOISF165AA", [this](EventCustom*) { log_.push_back("too late"); });
        dispatcher().dispatchCustomEvent("S4S8SQKK01", 10);
    });
    dispatcher().dispatchCustomEvent("WOISF165AA");
    EXPECT_EQ(log_, (std::vector<std::string>{"gauge 10"}));
}

TEST_F(EventDispatcherTest, CustomEventsCarryEveryKindOfPayloadInPriorityOrder)
{
    std::vector<std::string> seen;
    // Registered first but with priority 2, so it runs after the listener of default priority
    // below. It asks for an int whatever was sent, which gives 0 for every other kind, even for a
    // true bool.
    dispatcher().addCustomEventListener(
        "E", [&](EventCustom* e) { seen.push_back("late " + std::to_string(e->getPayload().getInt())); }, 2);
    dispatcher().addCustomEventListener("E", [&](EventCustom* e) {
        const EventPayload& p = e->getPayload();
        switch (p.getKind()) {
        case EventPayload::Kind::NONE: seen.push_back("none"); break;
        case EventPayload::Kind::STRING: seen.push_back(p.getString()); break;
        case EventPayload::Kind::INT: seen.push_back(std::to_string(p.getInt())); break;
        case EventPayload::Kind::BOOL: seen.push_back(p.getBool() ? "true" : "false"); break;
        case EventPayload::Kind::POINTER: seen.push_back(p.getPointer<Scene>() == scene_ ? "scene" : "?"); break;
        case EventPayload::Kind::MAP: seen.push_back(p.getValueMap().at("POSX").asString()); break;
        }
    });
    dispatcher().dispatchCustomEvent("E");
    // A string literal converts to bool more readily than to a string class, so this checks that
    // it still arrives as a string; the scene pointer below has the same pull towards bool.
    dispatcher().dispatchCustomEvent("E", "txt_stage01");
    dispatcher().dispatchCustomEvent("E", 7);
    dispatcher().dispatchCustomEvent("E", true);
    dispatcher().dispatchCustomEvent("E", scene_);
    dispatcher().dispatchCustomEvent("E", ValueMap{{"POSX", Value(12.5)}});
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "late 0", "txt_stage01", "late 0", "7", "late 7", "true",
                                              "late 0", "scene", "late 0", "12.5", "late 0"}));
}

TEST_F(EventDispatcherTest, BackKeyAndNodeLifetime)
{
    Node* node = addNode();
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) {
        if (code == KeyCode::KEY_BACK) log_.push_back("back");
    };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, node);
    listen(node, "touch", true, false);
    dispatcher().dispatchBackKey();
    EXPECT_EQ(log_, (std::vector<std::string>{"back"}));

    // A node removed while a finger is down: its listener goes with it, no stray calls.
    log_.clear();
    dispatcher().dispatchTouch(TouchPhase::Began, 1, Vec2(5, 5));
    // The touch was claimed and is still open here, so without the listener's removal the end
    // phase would be delivered to it.
    node->removeFromParent();
    frames(1); // the pool lets go of the node
    dispatcher().dispatchTouch(TouchPhase::Ended, 1, Vec2(5, 5));
    dispatcher().dispatchBackKey();
    EXPECT_EQ(log_, (std::vector<std::string>{"touch began"}));
}

// A listener that belongs to a node hears whether or not the node runs and goes
// with it, also when the node goes in the middle of the very event it hears, and
// also when it was added during a dispatch that had not ended yet.
TEST_F(EventDispatcherTest, ListenersThatBelongToANodeGoWithIt)
{
    Retained<Node> owner(Node::create()); // never in the scene
    owner->addCustomListener("ping", [this](EventCustom*) { log_.push_back("owner"); });
    Node* selfRemoving = addNode();
    selfRemoving->addCustomListener("ping", [this, selfRemoving](EventCustom*) {
        log_.push_back("removing");
        selfRemoving->addCustomListener("ping", [this](EventCustom*) { log_.push_back("too late"); });
        selfRemoving->removeFromParent();
        // A whole frame runs inside the callback and releases the node along with its listeners,
        // the one being called included. It has to stay the last step, because the node must not
        // be used after it.
        frames(1); // the pool lets go of it while the event is still being dispatched
    });
    // Priority 2 puts it behind the listener that destroys its own node, which shows that the
    // dispatch carries on after that.
    dispatcher().addCustomEventListener("ping", [this](EventCustom*) { log_.push_back("after"); }, 2);

    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log_, (std::vector<std::string>{"owner", "removing", "after"}));

    log_.clear();
    // Drops the last reference to a node that never ran; its listener must go even though no scene
    // ever let go of the node.
    owner.reset();
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log_, (std::vector<std::string>{"after"}));
}

TEST_F(EventDispatcherTest, ARegistrationTakesItsListenerOffWhenItGoes)
{
    const auto heard = [this](EventCustom*) { log_.push_back("heard"); };
    {
        ListenerRegistration first(dispatcher(), dispatcher().addCustomEventListener("ping", heard));
        // The move hands over the duty to remove the listener, so the emptied object can take a
        // second registration. Two listeners are then in place, and one dispatch logs two entries.
        ListenerRegistration moved = std::move(first);
        first = ListenerRegistration(dispatcher(), dispatcher().addCustomEventListener("ping", heard));
        dispatcher().dispatchCustomEvent("ping");
        EXPECT_EQ(log_.size(), 2u);
        moved.remove();
        // A repeated removal does nothing. Only the second listener is left, so the next dispatch
        // brings the count from 2 to 3.
        moved.remove();
        dispatcher().dispatchCustomEvent("ping");
        EXPECT_EQ(log_.size(), 3u);
    }
    // The end of the scope took off the remaining listener, so the count stays at 3.
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(log_.size(), 3u);
}
