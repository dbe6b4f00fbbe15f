/*
 * Runs actions on nodes of the fixture's scene and checks where the nodes stand after a counted
 * number of frames. A frame is a sixtieth of a second unless a test passes another length, so 30
 * frames are half a second and the expected values can be worked out by hand. Three small classes
 * stand in for a sprite, its pictures and an action written by a game. What is made with create()
 * goes to a pool that the frames drain, so a test that needs an object afterwards keeps it in the
 * scene or retains it.
 */
#include "EngineFixture.h"
#include "engine/action/Actions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

class ActionTest : public EngineFixture {};

// Stands in for a sprite: shows opaque frame handles (holding the current one, as a
// sprite holds its frame) and remembers them.
class FrameNode : public Node, public AnimationFrameTarget {
public:
    static FrameNode* create() { return create_func<FrameNode>::create(); }
    // Lets go of the frame still held. The cast gives the null a Ref pointer type, matching the
    // other argument.
    ~FrameNode() override { assignRetained(current, static_cast<Ref*>(nullptr)); }
    void setAnimationFrame(Ref* frame) override
    {
        assignRetained(current, frame);
        shown.push_back(frame);
    }
    [[nodiscard]] Ref* getAnimationFrame() const override { return current; }
    Ref* current = nullptr;
    // Plain pointers that are not retained. They serve only to be compared with the handles a test
    // made and must not be followed.
    std::vector<Ref*> shown;
};

// Has no content because the tests tell frames apart by address alone. The empty init is there for
// create_func.
struct Handle : Ref {
    static Handle* create() { return create_func<Handle>::create(); }
    bool init() { return true; }
};

// A game-style interval action: remembers the start and puts the target back on stop.
class Nudge : public ActionInterval {
public:
    static Nudge* create(float duration) { return create_func<Nudge>::create(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    // Only the duration is carried over. The start position belongs to a run and is read anew when
    // the copy starts.
    [[nodiscard]] Nudge* clone() const override { return create(getDuration()); }
    [[nodiscard]] Nudge* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        // Read when the action starts and not when it is created, since the node may be moved in
        // between.
        start_ = target->getPosition();
    }
    // Sets the position from the remembered start instead of adding to the current one. At t = 0.5
    // the node stands 5 to the right of where it began, however many frames that took.
    void update(float t) override { getTarget()->setPosition(start_ + Vec2(10.f * t, 0.f)); }
    void stop() override
    {
        // Done before the base class stops, so it does not depend on what the base leaves in
        // getTarget().
        getTarget()->setPosition(start_);
        ActionInterval::stop();
    }

private:
    Vec2 start_;
};

} // namespace

TEST_F(ActionTest, SequenceRunsItsStepsOnTime)
{
    Node* node = addNode();
    std::vector<uint64_t> calls;
    const auto mark = [&calls] { calls.push_back(Director::getInstance()->getTotalFrames()); };
    // The first call is due at 0.5 s, the 30th tick, and the second after the one-second move at
    // 1.5 s, the 90th tick. Comparing frame numbers catches a step that comes even one frame late.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(mark), MoveBy::create(1.f, Vec2(60, 0)),
                                     CallFunc::create(mark), nullptr));
    frames(120);
    // drawScene counts the frame after the tick, so the 30th tick reads 29.
    EXPECT_EQ(calls, (std::vector<uint64_t>{29, 89}));
    EXPECT_TRUE(node->getPosition().equals(Vec2(60, 0)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatsDoNotDriftOverManyLoops)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    Node* walker = addNode();
    walker->runAction(Repeat::create(MoveBy::create(0.3f, Vec2(1, 2)), 1000));

    // An uneven frame length: 10010 frames of 7 ms are 70.07 s.
    frames(10010, 0.007f);
    // 70.07 / 0.25 is 280.28, so 280 loops are complete. A loop lasts about 35.7 frames, and the
    // time left over has to pass into the next one: if each began afresh on a frame it would take
    // 36 frames, giving only 278.
    EXPECT_EQ(calls, 280);
    EXPECT_NEAR(walker->getPositionX(), 233.567f, 0.01f); // 70.07 / 0.3 runs
    frames(40000, 0.007f);
    EXPECT_EQ(calls, 1400); // 350.07 s
    // 1000 runs of 0.3 s end at 300 s, well before the 350.07 s played, so the walker stands at
    // exactly 1000 steps of (1, 2) and its action is gone.
    EXPECT_TRUE(walker->getPosition().equals(Vec2(1000, 2000), 1e-2f));
    EXPECT_EQ(walker->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MovesAndJumpsOnOneNodeAddUp)
{
    Node* node = addNode();
    node->setPosition(100, 100);
    node->runAction(MoveTo::create(1.f, Vec2(200, 100)));
    node->runAction(JumpBy::create(1.f, Vec2(0, 0), 50.f, 2));
    node->runAction(MoveBy::create(0.5f, Vec2(0, -40)));
    frames(15); // t = 0.25: the first hop is at its top
    EXPECT_NEAR(node->getPositionX(), 125.f, 1e-3f);
    // The hop adds its full height of 50, and the half-finished move takes away 20 of its 40. This
    // works only if each action adds its own change and does not overwrite the position.
    EXPECT_NEAR(node->getPositionY(), 100.f + 50.f - 20.f, 1e-3f);
    node->setPosition(node->getPosition() + Vec2(0, 5)); // moved by someone else meanwhile
    frames(45);
    // The push of 5 from outside survives: y ends at 100 - 40 + 5 = 65, while the jump is back at
    // zero and x has reached 200.
    EXPECT_TRUE(node->getPosition().equals(Vec2(200, 65), 1e-3f));
}

TEST_F(ActionTest, EasesStartAtZeroAndEndAtOne)
{
    using Curve = float (*)(float);
    const Curve curves[] = {ease::sineIn,         ease::sineOut,          ease::sineInOut,   ease::exponentialIn,
                            ease::exponentialOut, ease::exponentialInOut, ease::backIn,      ease::backOut,
                            ease::backInOut,      ease::bounceIn,         ease::bounceOut,   ease::bounceInOut,
                            ease::elasticIn,      ease::elasticOut,       ease::elasticInOut};
    // An action that ends on a curve value other than exactly 1 would leave its node beside the
    // target, so both ends are checked for every curve in the table.
    for (const Curve curve : curves) {
        EXPECT_FLOAT_EQ(curve(0.f), 0.f);
        EXPECT_FLOAT_EQ(curve(1.f), 1.f);
    }
    for (const float rate : {0.5f, 2.f, 3.f}) {
        EXPECT_FLOAT_EQ(ease::rateInOut(1.f, rate), 1.f);
        EXPECT_FLOAT_EQ(ease::rateIn(0.f, rate), 0.f);
    }
    EXPECT_GT(ease::backOut(0.7f), 1.f); // overshoots on the way

    Node* node = addNode();
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 2.f)));
    frames(20);
    // 20 of 30 frames put the time at two thirds, where the curve is above 1 and the scale
    // therefore past its goal. The last 10 frames bring it back to 2.
    EXPECT_GT(node->getScale(), 2.f);
    frames(10);
    EXPECT_FLOAT_EQ(node->getScale(), 2.f);
}

TEST_F(ActionTest, CloneAndReverseUndoTheMove)
{
    Node* node = addNode();
    auto* there = Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)), JumpBy::create(0.5f, Vec2(0, 20), 10.f, 1),
                                   RotateBy::create(0.5f, 90.f), ScaleBy::create(0.5f, 2.f), FadeOut::create(0.5f));
    // The steps last 2.5 s each way, so 300 frames cover both. The original only serves as the
    // pattern and is not run itself.
    node->runAction(Sequence::create(there->clone(), there->reverse()));
    frames(300);
    EXPECT_TRUE(node->getPosition().equals(Vec2(0, 0), 1e-3f));
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-3f);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-5f);
    EXPECT_EQ(node->getOpacity(), 255);

    // Actions toward a fixed end have no reverse, nor has what contains them.
    EXPECT_EQ(MoveTo::create(1.f, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), FadeTo::create(1.f, 9))->reverse(), nullptr);
    EXPECT_EQ(EaseBackOut::create(ScaleTo::create(1.f, 2.f))->reverse(), nullptr);
    // The reverse changes the curve too: going out with the overshoot at the end comes back with
    // it at the beginning.
    EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(ScaleBy::create(1.f, 2.f))->reverse()), nullptr);
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndTheRestOfItsSequence)
{
    Node* node = addNode();
    bool after = false;
    node->runAction(
        Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { after = true; })));
    // The fade takes 6 of these 10 frames. The call behind it would need no time at all, so it
    // stays away only because the node's removal ends the sequence. The node is not touched
    // afterwards, as nothing here keeps it alive.
    frames(10);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_FALSE(after);
}

TEST_F(ActionTest, AnimateShowsFramesInTurnAndRestoresTheOriginal)
{
    FrameNode* sprite = FrameNode::create();
    scene_->addChild(sprite);
    Handle* idle = Handle::create();
    Handle* a = Handle::create();
    Handle* b = Handle::create();
    sprite->setAnimationFrame(idle);
    // Setting the idle frame was recorded as well, so the list is emptied to hold only what the
    // animation shows.
    sprite->shown.clear();
    Animation* animation = Animation::createWithFrames({a, b}, 0.1f);
    animation->retain(); // used again after the frames drain the pool
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Repeat::create(Animate::create(animation), 3));
    frames(36); // 0.6 s
    // A loop shows two frames of 0.1 s and then restores the idle one, so it appears after each of
    // the three loops and not just at the end.
    EXPECT_EQ(sprite->shown, (std::vector<Ref*>{a, b, idle, a, b, idle, a, b, idle}));
    EXPECT_EQ(sprite->current, idle);

    // On a node that cannot show frames the animation only keeps time.
    Node* plain = addNode();
    plain->runAction(Animate::create(animation));
    // The animation lasts 12 frames, and one more leaves room for it to be cleared away.
    frames(13);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    animation->release();
}

TEST_F(ActionTest, ActionsWaitForTheNodeToEnterAndStopWhenRemoved)
{
    Node* node = Node::create();
    // The node is in no scene yet, so without this the first frames would drain it from the pool.
    node->retain();
    node->runAction(Nudge::create(1.f)->clone());
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.f); // not running yet
    scene_->addChild(node);
    frames(30);
    // Half of the one-second action gives 5. Had the 30 frames before entering counted, the node
    // would already be at 10.
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-4f);
    node->stopAllActions(); // stopping puts it back
    EXPECT_EQ(node->getPositionX(), 0.f);

    // The targeted move runs from this node but shifts the scene. The group lasts as long as its
    // longest part, the fade of one second, so its tag can be found until the 60 frames are over.
    node->runAction(Spawn::create(TargetedAction::create(scene_, MoveBy::create(0.5f, Vec2(0, 9))),
                                  FadeTo::create(1.f, 0), CallFunc::create([] {})))
        ->setTag(7);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    frames(60);
    EXPECT_TRUE(scene_->getPosition().equals(Vec2(0, 9)));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->release();
}
