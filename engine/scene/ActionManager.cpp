/*
 * Keeps one entry per target with its started actions and steps them all once per frame.
 * `targets_` owns the entries in creation order and `byTarget_` finds the live one for a node.
 * Removal only empties a slot; `compact` closes the gaps and retires an entry left with no
 * actions, and `compactTargets` frees retired entries. That last part waits while `stepping_` is
 * set, so actions may add and remove actions without invalidating the loops in `update`.
 */
#include "engine/scene/ActionManager.h"

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace eng {

// A target's actions in the order they were started. Removed actions leave a null
// hole until the list is compacted, so indices stay valid while actions step.
struct ActionManager::TargetActions {
    Node* target;
    std::vector<Action*> actions;
    bool paused;
    // Set once the entry has left `byTarget_`. Its list is empty from then on, and the entry only
    // waits for `compactTargets` to free it.
    bool removed = false;
    bool hasHoles = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const
{
    const auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    assert(action && "addAction of a null action");
    assert(target && "addAction without a target");
    TargetActions* entry = find(target);
    if (!entry) {
        targets_.push_back(std::make_unique<TargetActions>(TargetActions{target, {}, paused}));
        entry = targets_.back().get();
        byTarget_[target] = entry;
    }
    // The reference taken here is the one `removeAt` gives back. The action is listed before it
    // starts, so code run by `startWithTarget` can already find it. That code may also remove it
    // and free the entry, so `entry` must not be used after the call.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

// The slot is emptied before `stop` and `release`, because both can run code that calls back into
// the manager, which must no longer find this action. The other slots keep their indices: if the
// first of three actions removes the second, the third is still at index 2 and still steps this
// frame.
void ActionManager::removeAt(TargetActions& entry, std::size_t index, bool stopIt)
{
    Action* action = entry.actions[index];
    entry.actions[index] = nullptr;
    entry.hasHoles = true;
    if (stopIt) action->stop();
    action->release();
}

// An emptied entry leaves the map at once but stays in `targets_`. An action added to the same
// node later in the frame therefore gets a new entry at the end of the list.
void ActionManager::compact(TargetActions& entry)
{
    if (entry.hasHoles) std::erase(entry.actions, nullptr);
    entry.hasHoles = false;
    if (entry.actions.empty() && !entry.removed) {
        entry.removed = true;
        targetsNeedCompaction_ = true;
        const auto it = byTarget_.find(entry.target);
        if (it != byTarget_.end() && it->second == &entry) byTarget_.erase(it);
    }
}

void ActionManager::compactTargets()
{
    // `update` holds a raw entry pointer and slot indices while it steps, so nothing may be freed
    // or shifted now; it calls this again when it is done.
    if (stepping_) return;
    for (auto& entry : targets_)
        if (!entry->removed && entry->hasHoles) compact(*entry);
    if (!targetsNeedCompaction_) return;
    std::erase_if(targets_, [](const auto& entry) { return entry->removed; });
    targetsNeedCompaction_ = false;
}

// Compacts the entry even while stepping, unlike the single removals. The list is then empty and
// `removed` is set, which is why `update` tests that flag before it indexes the list again.
void ActionManager::dropEntry(TargetActions& entry, bool stopActions)
{
    for (std::size_t i = 0; i < entry.actions.size(); ++i)
        if (entry.actions[i]) removeAt(entry, i, stopActions);
    compact(entry);
    compactTargets();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    // The original target is the lookup key because `setTarget` can change the current one. An
    // action that was never started has none, so nothing is found and the call does nothing.
    TargetActions* entry = find(action->getOriginalTarget());
    if (!entry) return;
    const auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) return;
    removeAt(*entry, static_cast<std::size_t>(it - entry->actions.begin()), true);
    compactTargets();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    TargetActions* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i, true);
            // Only the earliest started match goes; later actions with the same tag keep running.
            break;
        }
    }
    compactTargets();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    TargetActions* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) removeAt(*entry, i, true);
    compactTargets();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (TargetActions* entry = find(target)) dropEntry(*entry, true);
}

void ActionManager::forgetTarget(Node* target)
{
    if (TargetActions* entry = find(target)) dropEntry(*entry, false);
}

void ActionManager::removeAllActions()
{
    // The nodes are copied first because each removal may erase entries from `targets_`, which
    // would break a loop over it.
    std::vector<Node*> targets;
    for (const auto& entry : targets_)
        if (!entry->removed) targets.push_back(entry->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const TargetActions* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetActions* entry = find(target);
    if (!entry) return 0;
    // Holes left by removals in this frame are not counted.
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (TargetActions* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetActions* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const TargetActions* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt)
{
    stepping_ = true;
    // Targets and actions added while stepping take their first step next frame.
    const std::size_t targetCount = targets_.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        // Adding a target may reallocate `targets_`, but the entry itself is on the heap and stays
        // where it is.
        TargetActions* entry = targets_[i].get();
        // The pause flag is read once per target, so an action that pauses its own node does not
        // hold back the node's remaining actions until the next frame.
        if (entry->removed || entry->paused) continue;
        Node* target = entry->target;
        target->retain();
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t j = 0; j < actionCount && !entry->removed; ++j) {
            Action* action = entry->actions[j];
            if (!action) continue;
            // The step may remove this very action and drop the manager's reference; this extra
            // one keeps it alive for the checks that follow.
            action->retain();
            action->step(dt);
            // The slot is compared again because the step may have removed the action already, and
            // removing it twice would release it twice.
            if (!entry->removed && entry->actions[j] == action && action->isDone()) removeAt(*entry, j, true);
            action->release();
        }
        // The last reference may go here (an action removed its own node); the
        // node's destructor then drops this entry.
        target->release();
    }
    stepping_ = false;
    compactTargets();
}

} // namespace eng
