#pragma once
// The interstitial advertisements: the saved counter of each kind (1 … 9) and the
// in-memory queue of requests, oldest first, which is never saved.

#include <deque>

class StorageManager;

class AdCounters {
public:
    [[nodiscard]] int getAdKey(int kind) const;
    void incAdKey(int kind);
    void setAdKey(int kind, int value);
    void reqAdInter(int kind);
    // Removes and returns the oldest request, 0 when there is none.
    int getReqAdInter();

private:
    [[nodiscard]] static StorageManager& store();

    std::deque<int> requests_;
};

// The advertisement counters of this run.
AdCounters& adCounters();
