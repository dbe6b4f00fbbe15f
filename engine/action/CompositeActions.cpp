/*
 * Builds timed actions out of other actions by converting the progress of the whole into progress
 * for each child. Sequence, Spawn and Repeat turn t back into seconds, start and stop their
 * children around it, and remember which are running, so that stop reaches just the unfinished
 * ones. RepeatForever works on step instead, because it has no end to measure progress against. A
 * child may stop its own parent while it updates, so the update loops check getTarget() before
 * they go on.
 */
#include "engine/action/CompositeActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Equal up to the rounding of summed float durations.
constexpr double TIME_TOLERANCE = 1e-6;

void retainAll(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions)
        action->retain();
}

void releaseAll(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions)
        action->release();
}

// Clones (or reverses) every action; empty when one of them has none.
template <class F> std::vector<FiniteTimeAction*> mapAll(const std::vector<FiniteTimeAction*>& actions, F make)
{
    // An empty result also comes from an empty input, so the reverse methods compare sizes to tell
    // a failure from a composite without children.
    std::vector<FiniteTimeAction*> result;
    for (const FiniteTimeAction* action : actions) {
        FiniteTimeAction* made = make(action);
        if (!made) return {};
        result.push_back(made);
    }
    return result;
}

} // namespace

// --- Sequence ----------------------------------------------------------------

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    return create_func<Sequence>::create(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    actions_.clear();
    for (FiniteTimeAction* action : actions)
        if (action) actions_.push_back(action);
    retainAll(actions_);
    // Summed in double so that rounding does not build up over many children. Durations 1, 0 and 2
    // give starts 0, 1, 1 and a total of 3.
    double total = 0.0;
    for (const FiniteTimeAction* action : actions_) {
        starts_.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() { releaseAll(actions_); }

Sequence* Sequence::clone() const
{
    return createWithActions(mapAll(actions_, [](const FiniteTimeAction* a) { return a->clone(); }));
}

Sequence* Sequence::reverse() const
{
    // Both the order and each action are reversed: A, B, C becomes reversed C, reversed B,
    // reversed A.
    std::vector<FiniteTimeAction*> backwards(actions_.rbegin(), actions_.rend());
    std::vector<FiniteTimeAction*> reversed = mapAll(backwards, [](const FiniteTimeAction* a) { return a->reverse(); });
    if (reversed.size() != actions_.size()) return nullptr;
    return createWithActions(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    // Children before current_ were already stopped by update and later ones never started, so at
    // most one child needs stopping.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * getDuration();
    // One call may finish several children, so a long frame skips none. With durations 1, 0 and 2
    // and t = 0.5, now is 1.5: the first child gets its final update and stops, the second starts,
    // updates and stops, and the third starts and gets 0.25.
    while (current_ < actions_.size()) {
        Node* target = getTarget();
        if (!target) return; // stopped by one of its own actions
        FiniteTimeAction* action = actions_[current_];
        const double start = starts_[current_];
        const double length = action->getDuration();
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        // At t = 1 each remaining child is finished whatever the rounding of the summed times
        // says.
        if (t < 1.f && now < start + length - TIME_TOLERANCE) {
            // The previous child may end up to TIME_TOLERANCE early, which makes now - start
            // slightly negative; max holds the progress at 0.
            action->update(length > 0.0 ? static_cast<float>(std::max(0.0, now - start) / length) : 1.f);
            return;
        }
        action->update(1.f);
        // If the child's update stopped this sequence, stop has already stopped the child, so it
        // must not be stopped again or counted.
        if (!getTarget()) return;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// --- Spawn -------------------------------------------------------------------

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    return create_func<Spawn>::create(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    actions_.clear();
    for (FiniteTimeAction* action : actions)
        if (action) actions_.push_back(action);
    retainAll(actions_);
    float longest = 0.f;
    for (const FiniteTimeAction* action : actions_)
        longest = std::max(longest, action->getDuration());
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn::~Spawn() { releaseAll(actions_); }

Spawn* Spawn::clone() const
{
    return createWithActions(mapAll(actions_, [](const FiniteTimeAction* a) { return a->clone(); }));
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed = mapAll(actions_, [](const FiniteTimeAction* a) { return a->reverse(); });
    if (reversed.size() != actions_.size()) return nullptr;
    return createWithActions(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Clears the flags of an earlier run; without this a restarted spawn would skip the children
    // that finished then.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) {
            // Set before the call, so that a nested stop does not stop the same child twice.
            finished_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!getTarget()) return;
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const double length = action->getDuration();
        // With children of 1 s and 2 s, t = 0.75 makes now 1.5: the first child finishes and the
        // second gets 0.75. Later updates skip the first one.
        if (t >= 1.f || now >= length - TIME_TOLERANCE) {
            // Marked before the last update: if that update stops the whole spawn, Spawn::stop
            // passes over this child and the stop below remains its only one.
            finished_[i] = true;
            action->update(1.f);
            action->stop();
        } else {
            action->update(static_cast<float>(now / length));
        }
    }
}

// --- Repeat ------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return create_func<Repeat>::create(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    times_ = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat::~Repeat()
{
    // inner_ is still null when init was given no action.
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop()
{
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

// Ends the current run and counts it. When the last update stops the repeat itself, Repeat::stop
// has already stopped the inner action, so the run is left uncounted.
void Repeat::finishRun()
{
    inner_->update(1.f);
    if (!getTarget()) return;
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
}

void Repeat::update(float t)
{
    const double length = inner_->getDuration();
    const double now = static_cast<double>(t) * getDuration();
    // The number of runs that should be complete by now. For 4 runs of 0.5 s, t = 0.6 makes now
    // 1.2 and reached 2; the loop finishes two runs and gives the third (1.2 - 1.0) / 0.5 = 0.4.
    unsigned reached = times_;
    // The small addition keeps a quotient just below a whole number, such as 1.9999999, from
    // holding a finished run back for another frame.
    if (t < 1.f && length > 0.0) reached = std::min(times_, static_cast<unsigned>(std::floor(now / length + 1e-6)));
    if (length <= 0.0 && t < 1.f) reached = 0;
    while (completed_ < times_) {
        Node* target = getTarget();
        if (!target) return; // stopped by its own action
        // The inner action is started anew for each run, so it can take its starting values from
        // where the previous run left the node.
        if (!innerRunning_) {
            inner_->startWithTarget(target);
            innerRunning_ = true;
        }
        if (completed_ < reached) {
            finishRun();
            continue;
        }
        inner_->update(static_cast<float>(std::clamp((now - completed_ * length) / length, 0.0, 1.0)));
        return;
    }
}

// --- RepeatForever -----------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) { return create_func<RepeatForever>::create(action); }

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    // The zero duration does not end the action: step drives the inner action directly and isDone
    // stays false.
    return initWithDuration(0.f);
}

RepeatForever::~RepeatForever()
{
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* reversed = inner_->reverse();
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Started at once, since step goes straight to the inner action and does not check whether it
    // runs.
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    // A long frame may finish several runs; the guard stops a runaway on tiny durations.
    for (int runs = 0; runs < 10000 && inner_->isDone(); ++runs) {
        Node* target = getTarget();
        // The inner action's last step may have removed this action, and then no new run may
        // start.
        if (!target) return;
        // Read from the finished run before it is restarted. A 1 s action that has reached 1.3 s
        // passes 0.3 s on to the next run.
        const double overflow = inner_->getElapsedSeconds() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target);
        // Without this return an action of no length would be done again at once and loop up to
        // the guard in a single frame.
        if (inner_->getDuration() <= 0.f) return; // a run without length: one per frame
        inner_->step(static_cast<float>(overflow));
    }
}

// --- TargetedAction ----------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action)
{
    return create_func<TargetedAction>::create(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action)
{
    if (!target || !action) return false;
    forcedTarget_ = target;
    forcedTarget_->retain();
    action_ = action;
    action_->retain();
    return initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction()
{
    if (action_) action_->release();
    if (forcedTarget_) forcedTarget_->release();
}

// The clone aims at the same node but gets its own copy of the action.
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, action_->clone()); }

TargetedAction* TargetedAction::reverse() const
{
    FiniteTimeAction* reversed = action_->reverse();
    return reversed ? create(forcedTarget_, reversed) : nullptr;
}

void TargetedAction::startWithTarget(Node* target)
{
    // The base class keeps the node this action runs on, while the inner action sees only the
    // forced one.
    ActionInterval::startWithTarget(target);
    action_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop()
{
    action_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) { action_->update(t); }

} // namespace eng
