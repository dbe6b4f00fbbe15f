#pragma once
// Actions made of actions: one after another, all at once, repeated, or aimed at
// another node. They retain the actions they hold.

#include "engine/action/ActionInterval.h"

#include <vector>

namespace eng {

// One after another; instant actions in between happen exactly once, when the time
// reaches them. Null entries are skipped (`create(a, b, nullptr)` is fine).
class Sequence : public ActionInterval {
public:
    template <class... Actions> static Sequence* create(Actions... actions)
    {
        return createWithActions(collect(actions...));
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    [[nodiscard]] Sequence* clone() const override;
    // Null when one of its actions has no reverse.
    [[nodiscard]] Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The non-null actions of an argument list, in order.
    template <class... Actions> static std::vector<FiniteTimeAction*> collect(Actions... actions)
    {
        std::vector<FiniteTimeAction*> list;
        (addIfAction(list, actions), ...);
        return list;
    }

private:
    static void addIfAction(std::vector<FiniteTimeAction*>& list, FiniteTimeAction* action)
    {
        if (action) list.push_back(action);
    }

    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> starts_; // when each action begins, in seconds
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// All at once; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Actions> static Spawn* create(Actions... actions)
    {
        return createWithActions(Sequence::collect(actions...));
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    [[nodiscard]] Spawn* clone() const override;
    [[nodiscard]] Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// `times` runs of an action, back to back.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    [[nodiscard]] Repeat* clone() const override;
    [[nodiscard]] Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    void finishRun();

    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an interval action again and again until removed; time left over at the end
// of one run goes into the next, so the runs do not drift.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    [[nodiscard]] RepeatForever* clone() const override;
    [[nodiscard]] RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;
};

// Runs `action` on `target` (retained) whatever node it is run on; lets a sequence
// on one node drive another.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    [[nodiscard]] TargetedAction* clone() const override;
    [[nodiscard]] TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Node* getForcedTarget() const { return forcedTarget_; }

private:
    Node* forcedTarget_ = nullptr;
    FiniteTimeAction* action_ = nullptr;
};

} // namespace eng
