#pragma once
// Steps every running action once per frame (the scheduler calls `update` between
// the per-frame updates and the timers). Actions are retained while they run and
// released when they end or are removed; their targets are borrowed and kept alive
// only while their actions step. Actions may add and remove actions, their own
// included, and may take their target out of the scene while they step.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` now; `paused` applies when the target has no
    // running actions yet (else the target's current state holds).
    void addAction(Action* action, Node* target, bool paused);
    // Removing stops the action (its `stop` runs) and releases it.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // Drops the target's actions without stopping them (the target is going away).
    void forgetTarget(Node* target);

    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    [[nodiscard]] bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct TargetActions;

    TargetActions* find(const Node* target) const;
    void removeAt(TargetActions& entry, std::size_t index, bool stopIt);
    void dropEntry(TargetActions& entry, bool stopActions);
    void compact(TargetActions& entry);
    void compactTargets();

    std::vector<std::unique_ptr<TargetActions>> targets_;
    std::unordered_map<const Node*, TargetActions*> byTarget_;
    bool stepping_ = false;
    bool targetsNeedCompaction_ = false;
};

} // namespace eng
