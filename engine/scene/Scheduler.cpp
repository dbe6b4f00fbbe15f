/*
 * Drives per-frame updates, actions and keyed timers from one clock, now_, which update()
 * advances. Each target pointer maps to a record with its pause flag, its single update entry and
 * the slot indices of its timers. Running timers wait in a heap ordered by due time; cancelling or
 * pausing one merely makes its heap entry stale, and runDueTimers discards that entry when it
 * reaches the front. Changes to the update list are likewise deferred during a tick, so callbacks
 * can schedule and unschedule while the list is being walked.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/ActionManager.h"

#include <algorithm>

namespace eng {

namespace {

// Float frame times summed in a double land a hair off the exact multiples.
constexpr double DUE_TOLERANCE = 1e-6;

} // namespace

// Each entry is held by unique_ptr, so the raw pointer in TargetRecord stays valid when the list
// shifts. A removed entry in the list survives until compaction, which lets a callback unschedule
// or replace itself while it is still executing.
struct Scheduler::UpdateEntry {
    const void* target;
    int priority;
    Callback callback;
    bool paused;
    bool removed = false;
};

struct Scheduler::TimerSlot {
    uint32_t generation = 0; // changes when the slot is freed: tells reuse apart
    uint32_t ticket = 0;     // changes whenever the slot's heap entry goes stale
    bool alive = false;
    bool paused = false;
    const void* target = nullptr;
    std::string key;
    double interval = 0.0;
    // Calls still owed after the next one: a repeat of 2 gives three calls in all.
    unsigned repeatsLeft = 0;
    double due = 0.0;
    double remaining = 0.0; // while paused: how long it still had to wait
    double lastCall = 0.0;
    Callback callback;
};

struct Scheduler::TargetRecord {
    bool paused = false;
    UpdateEntry* update = nullptr;
    std::vector<uint32_t> timers;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// --- Frame -------------------------------------------------------------------

void Scheduler::update(float dt)
{
    ticking_ = true;
    // Taken before any callback runs, so a timer armed by an update or an action in this tick also
    // counts as new.
    tickStartSequence_ = sequence_;
    now_ += dt;
    if (updatesNeedCompaction_) compactUpdates();
    runUpdates(dt);
    if (actionManager_) actionManager_->update(dt);
    runDueTimers();
    ticking_ = false;
    mergePendingUpdates();
    if (updatesNeedCompaction_) compactUpdates();
}

void Scheduler::runUpdates(float dt)
{
    // Additions wait in pendingUpdates_ and removals only mark entries, so the list
    // keeps its shape while callbacks run.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* entry = updates_[i].get();
        // The flags are read just before each call, so an entry paused or removed by an earlier
        // callback is skipped in the same pass.
        if (!entry->removed && !entry->paused) entry->callback(dt);
    }
}

void Scheduler::mergePendingUpdates()
{
    for (auto& entry : pendingUpdates_) {
        if (entry->removed) continue;
        // The upper bound places an entry after others of equal priority: adding 0 to priorities
        // 0, 0, 5 puts it third.
        const auto at = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                         [](int priority, const auto& other) { return priority < other->priority; });
        updates_.insert(at, std::move(entry));
    }
    pendingUpdates_.clear();
}

void Scheduler::compactUpdates()
{
    std::erase_if(updates_, [](const auto& entry) { return entry->removed; });
    updatesNeedCompaction_ = false;
}

void Scheduler::runDueTimers()
{
    // The standard heap keeps its largest element in front, so the comparison is reversed to bring
    // up the earliest due time. Ties go to the timer armed first.
    const auto later = [](const DueTimer& x, const DueTimer& y) {
        return x.due != y.due ? x.due > y.due : x.sequence > y.sequence;
    };
    while (!dueHeap_.empty()) {
        // Copied because the entry is popped, and the callback may push others, before its values
        // are last used.
        const DueTimer top = dueHeap_.front();
        const TimerSlot& slot = slots_[top.slot];
        const bool stale = !slot.alive || slot.ticket != top.ticket || slot.paused;
        if (!stale) {
            if (top.due > now_ + DUE_TOLERANCE) break;
            // An every-tick timer that was (re)armed during this tick waits for the next.
            if (slot.interval == 0.0 && top.sequence > tickStartSequence_) break;
        }
        std::pop_heap(dueHeap_.begin(), dueHeap_.end(), later);
        dueHeap_.pop_back();
        if (!stale) fireTimer(top.slot, top.due);
    }
}

void Scheduler::fireTimer(uint32_t index, double due)
{
    TimerSlot& slot = slots_[index];
    const uint32_t generation = slot.generation;
    // Measured between due times, not frame times, so a long frame catches up evenly. With a 0.1
    // interval armed at 0 and a frame of 0.35, the timer fires three times, each call receiving
    // 0.1, and is next due at 0.4.
    const auto sinceLastCall = static_cast<float>(due - slot.lastCall);
    slot.lastCall = due;
    // The callback runs from a local so that it may unschedule or replace itself.
    Callback callback = std::move(slot.callback);
    // The last call frees the slot first, so the callback can schedule the same key again without
    // its new timer being removed afterwards.
    if (slot.repeatsLeft == 0) {
        freeSlot(index);
        callback(sinceLastCall);
        return;
    }
    if (slot.repeatsLeft != REPEAT_FOREVER) --slot.repeatsLeft;
    slot.due = slot.interval > 0.0 ? due + slot.interval : now_;
    // Rearmed before the call, so that an unschedule or pause made inside the callback acts on the
    // new heap entry and prevents the next firing.
    pushDue(index);
    callback(sinceLastCall);
    TimerSlot& after = slots_[index]; // the callback may have grown slots_
    // A changed generation means the slot was freed, and perhaps reused, during the call; putting
    // the old callback back would then overwrite the new timer's.
    if (after.alive && after.generation == generation) after.callback = std::move(callback);
}

// --- Per-frame updates -------------------------------------------------------

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback)
{
    TargetRecord& record = recordFor(target, paused);
    if (record.update) {
        record.update->removed = true;
        updatesNeedCompaction_ = true;
    }
    // Takes the pause state from the record, not the argument, so an update added to an already
    // paused target stays paused.
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, std::move(callback), record.paused});
    record.update = entry.get();
    pendingUpdates_.push_back(std::move(entry));
    // During a tick the entry waits until update() merges it, and so first runs in the next tick.
    if (!ticking_) mergePendingUpdates();
}

void Scheduler::unscheduleUpdate(const void* target)
{
    TargetRecord* record = findRecord(target);
    if (!record || !record->update) return;
    record->update->removed = true;
    record->update = nullptr;
    updatesNeedCompaction_ = true;
    forgetIfIdle(target);
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    const TargetRecord* record = findRecord(target);
    return record && record->update;
}

// --- Timers ------------------------------------------------------------------

void Scheduler::schedule(const void* target, const std::string& key, float interval, unsigned repeat, float delay,
                         bool paused, Callback callback)
{
    TargetRecord& record = recordFor(target, paused);
    // Freeing the old slot edits record.timers but leaves the record in place, so the reference
    // remains valid.
    if (const int existing = findTimer(record, key); existing >= 0) freeSlot(record.timers[existing]);
    const uint32_t index = allocateSlot();
    TimerSlot& slot = slots_[index];
    slot.alive = true;
    slot.paused = record.paused;
    slot.target = target;
    slot.key = key;
    slot.interval = std::max(0.0, static_cast<double>(interval));
    slot.repeatsLeft = repeat;
    slot.lastCall = now_;
    // A positive delay replaces the first interval instead of adding to it: interval 0.5 with
    // delay 2 fires after 2, then every 0.5.
    slot.due = now_ + (delay > 0.f ? static_cast<double>(delay) : slot.interval);
    slot.remaining = slot.due - now_;
    slot.callback = std::move(callback);
    record.timers.push_back(index);
    // A paused timer gets no heap entry; resumeTarget arms it from remaining.
    if (!slot.paused) pushDue(index);
}

void Scheduler::unschedule(const void* target, const std::string& key)
{
    TargetRecord* record = findRecord(target);
    if (!record) return;
    if (const int existing = findTimer(*record, key); existing >= 0) freeSlot(record->timers[existing]);
    forgetIfIdle(target);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const
{
    const TargetRecord* record = findRecord(target);
    return record && findTimer(*record, key) >= 0;
}

int Scheduler::findTimer(const TargetRecord& record, const std::string& key) const
{
    for (std::size_t i = 0; i < record.timers.size(); ++i)
        if (slots_[record.timers[i]].key == key) return static_cast<int>(i);
    return -1;
}

uint32_t Scheduler::allocateSlot()
{
    if (!freeSlots_.empty()) {
        const uint32_t index = freeSlots_.back();
        freeSlots_.pop_back();
        return index;
    }
    slots_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

void Scheduler::freeSlot(uint32_t index)
{
    TimerSlot& slot = slots_[index];
    // The index must leave its owner's list before the slot is reused, or the old target would
    // appear to own the new timer. An emptied record stays; callers drop it themselves.
    if (TargetRecord* record = findRecord(slot.target)) std::erase(record->timers, index);
    slot.alive = false;
    ++slot.generation;
    ++slot.ticket;
    slot.callback = nullptr;
    slot.key.clear();
    slot.target = nullptr;
    freeSlots_.push_back(index);
}

void Scheduler::pushDue(uint32_t index)
{
    TimerSlot& slot = slots_[index];
    // The new ticket outdates any earlier heap entry for this slot, so at most one can fire.
    ++slot.ticket;
    dueHeap_.push_back({slot.due, ++sequence_, index, slot.ticket});
    std::push_heap(dueHeap_.begin(), dueHeap_.end(), [](const DueTimer& x, const DueTimer& y) {
        return x.due != y.due ? x.due > y.due : x.sequence > y.sequence;
    });
}

// --- Targets -----------------------------------------------------------------

Scheduler::TargetRecord& Scheduler::recordFor(const void* target, bool paused)
{
    auto& record = targets_[target];
    if (!record) {
        record = std::make_unique<TargetRecord>();
        // The argument matters only for a new record; an existing one keeps its own pause state.
        record->paused = paused;
    }
    return *record;
}

Scheduler::TargetRecord* Scheduler::findRecord(const void* target)
{
    const auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

const Scheduler::TargetRecord* Scheduler::findRecord(const void* target) const
{
    const auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

void Scheduler::forgetIfIdle(const void* target)
{
    const auto it = targets_.find(target);
    if (it == targets_.end()) return;
    const TargetRecord& record = *it->second;
    // Erasing also loses the pause flag, so the next schedule call for this target sets it afresh.
    if (!record.update && record.timers.empty()) targets_.erase(it);
}

void Scheduler::unscheduleAll(const void* target)
{
    TargetRecord* record = findRecord(target);
    if (!record) return;
    if (record->update) {
        record->update->removed = true;
        updatesNeedCompaction_ = true;
    }
    // Copied because freeSlot erases from record->timers, which would upset a loop over the
    // original.
    const std::vector<uint32_t> timers = record->timers;
    for (const uint32_t index : timers)
        freeSlot(index);
    targets_.erase(target);
}

void Scheduler::unscheduleAll()
{
    // Targets are collected first because each unscheduleAll call erases from the map.
    std::vector<const void*> targets;
    targets.reserve(targets_.size());
    for (const auto& [target, record] : targets_)
        targets.push_back(target);
    for (const void* target : targets)
        unscheduleAll(target);
}

void Scheduler::pauseTarget(const void* target)
{
    TargetRecord* found = findRecord(target);
    if (!found) return;
    TargetRecord& record = *found;
    record.paused = true;
    if (record.update) record.update->paused = true;
    for (const uint32_t index : record.timers) {
        TimerSlot& slot = slots_[index];
        // A second pause must not recompute remaining from an outdated due time. A timer due at 5
        // and paused at 3.5 keeps 1.5; recomputing at 10 would give 0.
        if (slot.paused) continue;
        slot.paused = true;
        slot.remaining = std::max(0.0, slot.due - now_);
        ++slot.ticket;
    }
}

void Scheduler::resumeTarget(const void* target)
{
    TargetRecord* record = findRecord(target);
    if (!record) return;
    record->paused = false;
    if (record->update) record->update->paused = false;
    for (const uint32_t index : record->timers) {
        TimerSlot& slot = slots_[index];
        if (!slot.paused) continue;
        slot.paused = false;
        // The wait continues where it stopped: 1.5 left and a resume at 10 makes the timer due at
        // 11.5.
        slot.due = now_ + slot.remaining;
        pushDue(index);
    }
    forgetIfIdle(target);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    const TargetRecord* record = findRecord(target);
    return record && record->paused;
}

} // namespace eng
