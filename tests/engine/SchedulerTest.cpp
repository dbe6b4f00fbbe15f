/*
 * Checks when and in which order scheduled callbacks run, and how they may change the schedule
 * while it is running. Callbacks append their names to a shared log, which most tests compare as a
 * whole, so a missing, extra or misplaced call fails alike. Time moves only when a test steps
 * frames or updates the scheduler directly. Without an explicit step, a frame is a sixtieth of a
 * second, and the frame counts are chosen from that.
 */
#include "engine/scene/Scheduler.h"

#include "EngineFixture.h"
#include "engine/action/Actions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

class SchedulerTest : public EngineFixture {
protected:
    Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
    std::vector<std::string> log_;
    Scheduler::Callback note(const std::string& what)
    {
        // The name is captured by value because the callback runs long after the argument is gone.
        // The fixture itself is captured by pointer and must outlive the timer.
        return [this, what](float) { log_.push_back(what); };
    }
};

// Logs its own name on each update. The log is borrowed from the test, and create() sets it before
// the node can be scheduled, so update() relies on it without a check.
class UpdatingNode : public Node {
public:
    static UpdatingNode* create(std::vector<std::string>* log, std::string name)
    {
        auto* node = create_func<UpdatingNode>::create();
        node->log_ = log;
        node->setName(std::move(name));
        return node;
    }
    void update(float) override { log_->push_back(getName()); }

private:
    std::vector<std::string>* log_ = nullptr;
};

} // namespace

TEST_F(SchedulerTest, OneTickRunsUpdatesByPriorityThenActionsThenTimers)
{
    Node* node = addNode();
    // The timer is set up first, then the action, then the updates. That is the reverse of the
    // expected order, so the result cannot come from the order of registration.
    node->schedule(note("timer"), 0.f, "t");
    node->runAction(CallFunc::create([this] { log_.push_back("action"); }));
    // Priorities run from low to high: a (-1), then b and b2 (both 0), then c (1). Equal
    // priorities keep the order in which they were scheduled.
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"b", 0}, {"c", 1}, {"a", -1}, {"b2", 0}}) {
        UpdatingNode* updating = UpdatingNode::create(&log_, name);
        scene_->addChild(updating);
        updating->scheduleUpdateWithPriority(priority);
    }
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "b2", "c", "action", "timer"}));
}

TEST_F(SchedulerTest, TimersKeepIntervalRepeatAndDelayAndFireInOrderOfDueTime)
{
    // Only the addresses of x and y matter: they serve as the targets that timers are registered
    // under.
    int x = 0, y = 0;
    std::vector<float> calls;
    const double start = scheduler().getElapsedSeconds();
    // A delay of 1 s, then an interval of 0.5 s with 2 repeats after the first call, gives three
    // calls at 1.0, 1.5 and 2.0.
    scheduler().schedule(&x, "counted", 0.5f, 2, 1.f, false,
                         [&](float) { calls.push_back(static_cast<float>(scheduler().getElapsedSeconds() - start)); });
    // These 4 seconds run well past the last call at 2.0, so a fourth would be noticed.
    frames(40, 0.1f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0], 1.0f, 1e-4f);
    EXPECT_NEAR(calls[1], 1.5f, 1e-4f);
    EXPECT_NEAR(calls[2], 2.0f, 1e-4f);
    EXPECT_FALSE(scheduler().isScheduled(&x, "counted"));

    // Both come due within one long tick: the earlier first, missed calls made up.
    scheduler().schedule(&x, "late", 0.35f, Scheduler::REPEAT_FOREVER, 0.f, false, note("late"));
    scheduler().schedule(&y, "early", 0.3f, Scheduler::REPEAT_FOREVER, 0.f, false, note("early"));
    // "early" is due at 0.3 and 0.6, "late" at 0.35 and 0.7. Ordering by due time interleaves
    // them, although "late" was scheduled first.
    scheduler().update(0.7f);
    EXPECT_EQ(log_, (std::vector<std::string>{"early", "late", "early", "late"}));
    // Both timers repeat forever and are keyed by the addresses of locals, so they are removed
    // before those locals go out of scope.
    scheduler().unscheduleAll(&x);
    scheduler().unscheduleAll(&y);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimer)
{
    Node* node = addNode();
    node->schedule(note("first"), 0.1f, "textTimer");
    node->schedule(note("second"), 0.1f, "textTimer");
    // Six frames make 0.1 s, enough for exactly one call. A surviving first timer would have
    // logged as well.
    frames(6);
    EXPECT_EQ(log_, (std::vector<std::string>{"second"}));

    // Replaced from inside its own call, as a typewriter restarting itself does.
    log_.clear();
    node->schedule(
        [this, node](float) {
            log_.push_back("restart");
            node->schedule(note("replacement"), 0.f, "textTimer");
        },
        0.f, "textTimer");
    // The first frame runs only "restart": a timer made during a tick waits for the next one, even
    // with interval 0. The other two frames run the replacement.
    frames(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"restart", "replacement", "replacement"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers)
{
    Node* a = addNode();
    Node* b = addNode();
    a->schedule(
        [this, a, b](float) {
            log_.push_back("a");
            a->unschedule("a");
            b->unschedule("b"); // due in the same tick, so it must not run
        },
        0.1f, "a");
    b->schedule(note("b"), 0.1f, "b");
    UpdatingNode* updating = UpdatingNode::create(&log_, "u");
    scene_->addChild(updating);
    updating->scheduleUpdate();
    // Priority -5 comes before the node's default update, so the node is unscheduled before its
    // turn in the same tick and "u" never reaches the log. The fixture serves as the target here,
    // which shows that a target need not be a node.
    scheduler().scheduleUpdate(this, -5, false, [this, updating](float) {
        log_.push_back("first");
        updating->unscheduleUpdate();
        scheduler().unscheduleUpdate(this);
    });
    // Twelve frames cover two intervals of 0.1 s, so "a" appearing once proves that it really
    // stopped itself.
    frames(12);
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "a"}));

    // A node released during a tick takes its timers with it.
    log_.clear();
    // This timer is set up before the one that removes b, so it still runs in the first frame. The
    // two frames after that must add nothing.
    b->schedule(note("gone"), 0.f, "b");
    a->scheduleOnce([b](float) { b->removeFromParent(); }, 0.f, "remove");
    frames(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"gone"}));
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirRemainingTime)
{
    Node* node = addNode();
    // One second is 60 frames: 30 before the pause, then 29 and 1 after it. The 300 paused frames
    // must not count.
    node->scheduleOnce(note("once"), 1.f, "once");
    frames(30);
    node->pause();
    frames(300);
    EXPECT_TRUE(log_.empty());
    node->resume();
    frames(29);
    EXPECT_TRUE(log_.empty());
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"once"}));

    // A node that leaves the scene holds its timers until it comes back.
    log_.clear();
    // The scene's reference goes away on removal, so the test holds its own until the release at
    // the end.
    node->retain();
    node->schedule(note("tick"), 0.f, "tick");
    // Passing false keeps the timers registered. The five frames off the scene log nothing, and
    // the two after the return log one call each.
    node->removeFromParentAndCleanup(false);
    frames(5);
    scene_->addChild(node);
    frames(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"tick", "tick"}));
    node->release();
}

TEST_F(SchedulerTest, MemberFunctionTimersAreKeyedByTheFunction)
{
    struct Ticker : Node {
        int ticks = 0;
        void tick(float) { ++ticks; }
        // It has the same signature as tick and is never scheduled, so isScheduled has to tell the
        // two functions apart and not merely find the node.
        void other(float) {}
    };
    auto* ticker = new Ticker();
    ticker->autorelease();
    scene_->addChild(ticker);
    ticker->schedule(&Ticker::tick, 0.5f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    EXPECT_FALSE(ticker->isScheduled(&Ticker::other));
    frames(120);
    // 120 frames are 2 s, which holds four intervals of 0.5 s.
    EXPECT_EQ(ticker->ticks, 4);
    ticker->unschedule(&Ticker::tick);
    frames(60);
    EXPECT_EQ(ticker->ticks, 4);
}
