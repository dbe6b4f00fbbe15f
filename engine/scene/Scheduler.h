#pragma once
// The frame's clockwork. Each tick runs, in this order: the per-frame updates by
// priority (lower first, ties in order of scheduling), the action manager, then the
// timers that came due, in order of due time.
//
// Targets are opaque keys (usually the node that owns the callbacks); the scheduler
// never retains them, so an owner unschedules everything before it goes away
// (`unscheduleAll(target)`; nodes do it themselves). Callbacks may schedule and
// unschedule anything, themselves included, while a tick runs: removals take effect
// at once, additions from the next tick on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class ActionManager;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // For `repeat`: no end.
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame of `dt` seconds.
    void update(float dt);
    // Stepped between the per-frame updates and the timers (borrowed; may be null).
    void setActionManager(ActionManager* actions) { actionManager_ = actions; }

    // --- Per-frame updates (one per target) ------------------------------------
    // Calls `callback(dt)` every tick; scheduling the target again replaces it.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);
    [[nodiscard]] bool isUpdateScheduled(const void* target) const;

    // --- Timers (keyed per target) ---------------------------------------------
    // The first call comes `delay` seconds from now (with no delay, one interval
    // from now), then one every `interval`; `repeat` counts the calls after the first.
    // An interval of 0 calls once every tick. The callback receives the seconds since
    // its previous call. A timer scheduled under a key the target already uses
    // replaces the old one. Missed calls (a long frame) are made up in the same tick.
    void schedule(const void* target, const std::string& key, float interval, unsigned repeat, float delay, bool paused,
                  Callback callback);
    void unschedule(const void* target, const std::string& key);
    [[nodiscard]] bool isScheduled(const void* target, const std::string& key) const;

    // Every timer and the per-frame update of the target.
    void unscheduleAll(const void* target);
    // Every target's; the action manager stays attached.
    void unscheduleAll();

    // Holds (and releases) the target's update and timers; a held timer keeps the
    // time it still had to wait. A target with nothing scheduled is not remembered
    // as held: whoever schedules says whether the new callback starts held.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    // Seconds of ticks run so far.
    [[nodiscard]] double getElapsedSeconds() const { return now_; }

private:
    struct UpdateEntry;
    struct TimerSlot;
    struct TargetRecord;
    struct DueTimer {
        double due;
        uint64_t sequence;
        uint32_t slot;
        uint32_t ticket;
    };

    TargetRecord& recordFor(const void* target, bool paused);
    TargetRecord* findRecord(const void* target);
    const TargetRecord* findRecord(const void* target) const;
    void forgetIfIdle(const void* target);

    void runUpdates(float dt);
    void mergePendingUpdates();
    void compactUpdates();
    void runDueTimers();
    void fireTimer(uint32_t slot, double due);

    uint32_t allocateSlot();
    void freeSlot(uint32_t slot);
    void pushDue(uint32_t slot);
    [[nodiscard]] int findTimer(const TargetRecord& record, const std::string& key) const;

    double now_ = 0.0;
    uint64_t sequence_ = 0;
    uint64_t tickStartSequence_ = 0;
    bool ticking_ = false;
    ActionManager* actionManager_ = nullptr;

    std::unordered_map<const void*, std::unique_ptr<TargetRecord>> targets_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    bool updatesNeedCompaction_ = false;

    std::vector<TimerSlot> slots_;
    std::vector<uint32_t> freeSlots_;
    // A min-heap of due times; entries of timers that were removed, paused or
    // rescheduled are recognised by their stale ticket and skipped.
    std::vector<DueTimer> dueHeap_;
};

} // namespace eng
