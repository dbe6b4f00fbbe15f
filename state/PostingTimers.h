#pragma once
// The social-posting timers, in whole seconds: when the posting bonus can be
// earned again, and when the production amplification of the last post ends.

class GameData;
class StorageManager;

class PostingTimers {
public:
    explicit PostingTimers(const GameData& data) : data_(data) {}
    PostingTimers(const PostingTimers&) = delete;
    PostingTimers& operator=(const PostingTimers&) = delete;

    // Both timers to now.
    void initTwitterTime();
    [[nodiscard]] bool isTwitterBonus() const;
    [[nodiscard]] int getTwitterRestTime() const;
    // Spelled resetTwitterBonnus before.
    void resetTwitterBonus();
    [[nodiscard]] bool isTwitterAmp() const;
    void resetTwitterAmp();

private:
    [[nodiscard]] static StorageManager& store();

    const GameData& data_;
};

// The posting timers of this run.
PostingTimers& postingTimers();
