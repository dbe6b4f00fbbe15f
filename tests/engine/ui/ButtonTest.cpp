/*
 * Drives buttons with simulated touches and keys and compares the events their listeners report. A
 * press is BEGAN followed by ENDED, or by CANCELED when it must not act. The first tests place
 * buttons directly in the fixture's scene; the last ones put a button into a table row, where the
 * list and the button compete for the same touch. Tests clear the shared event list between steps,
 * so each comparison covers one gesture.
 */
#include "engine/ui/Button.h"

#include "WidgetFixture.h"
#include "engine/event/EventListener.h"
#include "engine/ui/TableView.h"

#include <vector>

namespace eng::ui {
namespace {

using Type = Button::TouchEventType;

// A title-only button, 120 × 60 of touch area at a known place.
Button* makeButton(std::vector<Type>& events)
{
    Button* button = Button::create();
    button->setTitleText("OK");
    button->setContentSize(Size(120.f, 60.f));
    // The listener holds a reference to the caller's list, which must outlive the last touch or
    // key sent to the button.
    button->addTouchEventListener([&events](Ref*, Type type) { events.push_back(type); });
    return button;
}

class ButtonTest : public testing::WidgetTest {
protected:
    std::vector<Type> events;
};

TEST_F(ButtonTest, ActsWhenATouchEndsOnItAndCancelsWhenItEndsElsewhere)
{
    Button* button = makeButton(events);
    button->setPosition(300.f, 300.f); // spans 240 … 360, 270 … 330
    scene->addChild(button);

    tap({250.f, 280.f});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));

    events.clear();
    touch(TouchPhase::Began, {300.f, 300.f});
    // The move is reported although the finger has left the button: once a touch has begun on it,
    // the button follows it to the end. Where it ends then decides between ENDED and CANCELED.
    touch(TouchPhase::Moved, {500.f, 300.f});
    touch(TouchPhase::Ended, {500.f, 300.f});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));

    events.clear();
    tap({100.f, 100.f});
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, AKeyPressesTheFrontMostButtonAFingerCouldReach)
{
    std::vector<Type> behindEvents;
    Button* behind = makeButton(behindEvents);
    behind->setPosition(300.f, 300.f);
    behind->setPressedByKeys({KeyCode::KEY_ENTER, KeyCode::KEY_SPACE});
    scene->addChild(behind);
    // The two do not overlap on screen. This one is in front because it was added to the scene
    // later, and that order decides who gets a key both accept.
    Button* front = makeButton(events);
    front->setPosition(300.f, 600.f);
    front->setPressedByKeys({KeyCode::KEY_ENTER});
    scene->addChild(front);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();

    dispatcher->dispatchKey(KeyCode::KEY_ENTER, true);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_TRUE(behindEvents.empty()) << "one key, one button";
    // Only the button behind accepts space, so the key passes the front one by. The key going down
    // gives the whole press, with no release needed.
    dispatcher->dispatchKey(KeyCode::KEY_SPACE, true);
    EXPECT_EQ(behindEvents, (std::vector<Type>{Type::BEGAN, Type::ENDED}));

    // A cover that swallows touches over the button keeps the key from it, as from a
    // finger; a hidden or disabled button cannot be pressed either.
    events.clear();
    Node* cover = Node::create();
    cover->setContentSize({640.f, 400.f});
    cover->setPosition(0.f, 400.f);
    auto* swallow = EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing this keeps it from what lies
    // behind. Without the claim the button would still be reachable.
    swallow->onTouchBegan = [](Touch*, Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(swallow, cover);
    scene->addChild(cover);
    EXPECT_FALSE(front->pressByKey());
    cover->setVisible(false);
    EXPECT_TRUE(front->pressByKey());
    front->setEnabled(false);
    EXPECT_FALSE(front->pressByKey());
    front->setEnabled(true);
    front->setVisible(false);
    EXPECT_FALSE(front->pressByKey());
    // Of the four presses only the one with the cover hidden acted; the refused ones reported
    // nothing, not even a cancel.
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, HitsFollowRotationScaleAndMirroring)
{
    Button* button = makeButton(events);
    button->setPosition(300.f, 300.f);
    button->setRotation(90.f);   // now 60 wide and 120 tall …
    button->setScale(-2.f, 1.f); // … mirrored and doubled along its own x: 60 × 240
    // After the turn the button's own x runs along the screen's y, where half of 240 is 120 and
    // includes the point 110 away. Unscaled it would be 60. The negative scale reverses that axis,
    // so the hit test must not rely on the left edge having the smaller value.
    scene->addChild(button);

    tap({300.f, 410.f}); // 110 above the centre: inside only because of the scale
    tap({350.f, 300.f}); // 50 to the right: outside (half width is 30)
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, DisabledButtonsIgnoreTouchesAndDimmedOnesStillAct)
{
    Button* button = makeButton(events);
    button->setPosition(300.f, 300.f);
    scene->addChild(button);

    button->setEnabled(false);
    tap({300.f, 300.f});
    EXPECT_TRUE(events.empty());

    button->setEnabled(true);
    // Brightness is only a matter of looks, whereas enabling decides whether touches are heard.
    button->setBright(false);
    tap({300.f, 300.f});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, SwallowingDecidesWhetherWidgetsBehindHearTheTouch)
{
    std::vector<Type> behindEvents;
    Button* behind = makeButton(behindEvents);
    Button* front = makeButton(events);
    for (Button* button : {behind, front}) {
        button->setPosition(300.f, 300.f);
        scene->addChild(button);
    }
    // Swallowing is the default, so the button added last keeps the touch to itself.
    tap({300.f, 300.f});
    EXPECT_TRUE(behindEvents.empty());

    front->setSwallowTouches(false);
    tap({300.f, 300.f});
    EXPECT_EQ(behindEvents, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

// One row holding one non-swallowing button, as the menus build their lists.
class ButtonRow final : public TableViewDataSource {
public:
    explicit ButtonRow(std::vector<Type>& events) : events_(events) {}
    // Twenty rows of 100 are 2000 points, far more than the 500 of the window in the tests below,
    // so the list has room to scroll.
    std::ptrdiff_t numberOfCellsInTableView(TableView*) override { return 20; }
    Size tableCellSizeForIndex(TableView*, std::ptrdiff_t) override { return {400.f, 100.f}; }
    TableViewCell* tableCellAtIndex(TableView*, std::ptrdiff_t index) override
    {
        TableViewCell* cell = TableViewCell::create();
        // Only the first row has a button, so any event recorded can have come from that row
        // alone.
        if (index == 0) {
            Button* button = makeButton(events_);
            // The list has to hear the same touch to notice a drag; a swallowing button would keep
            // it away and the list could not be scrolled from there.
            button->setSwallowTouches(false);
            button->setPosition(200.f, 50.f);
            cell->addChild(button);
        }
        return cell;
    }

private:
    std::vector<Type>& events_;
};

TEST_F(ButtonTest, InAListADragIsNeverAPress)
{
    ButtonRow rows(events);
    TableView* table = TableView::create(&rows, Size(400.f, 500.f));
    table->setPosition(0.f, 200.f); // row 0 spans y 600 … 700; its button 570 … 630 around x 200
    scene->addChild(table);
    table->reloadData();

    tap({200.f, 650.f});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));

    // Down on the button, a scroll that brings it back under the finger, then up.
    events.clear();
    touch(TouchPhase::Began, {200.f, 650.f});
    touch(TouchPhase::Moved, {200.f, 690.f});
    touch(TouchPhase::Moved, {200.f, 650.f});
    touch(TouchPhase::Ended, {200.f, 650.f});
    ASSERT_FALSE(events.empty());
    // Only the last event is checked, as what matters is how the touch ends. It lifts where it
    // began, on the button, so the position alone would make it a press; the scroll in between
    // rules that out.
    EXPECT_EQ(events.back(), Type::CANCELED);
    EXPECT_TRUE(table->isTouchMoved());
}

TEST_F(ButtonTest, ButtonsScrolledOutOfTheWindowCannotBeHit)
{
    ButtonRow rows(events);
    TableView* table = TableView::create(&rows, Size(400.f, 500.f));
    table->setPosition(0.f, 200.f);
    scene->addChild(table);
    table->reloadData();
    // Move the list so row 0's button sits just above the window's top (y 700).
    table->setContentOffset(table->getContentOffset() + Vec2(0.f, 120.f));

    // The button's centre moved from y 650 to 770, so this tap is right on it. Only the window's
    // top edge at 700 keeps it from being pressed.
    tap({200.f, 770.f});
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace eng::ui
