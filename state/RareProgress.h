#pragma once
// The player's rare characters (1 … 24): how many item-3 callers and how many
// wanderers wait on the field, how often each was caught, the last one called for
// the talk markup, and the profile texts that open with the catches.

#include <string>

class GameData;
class StorageManager;

class RareProgress {
public:
    explicit RareProgress(const GameData& data) : data_(data) {}
    RareProgress(const RareProgress&) = delete;
    RareProgress& operator=(const RareProgress&) = delete;

    // More item-3 callers waiting on one field than this are not kept; far more
    // than a player ever calls, and what one field can show.
    static constexpr int kMaxWaitingRares = 50;

    [[nodiscard]] int getSaveRare(int rare) const;
    void incSaveRare(int rare);
    // Never below 0.
    void decSaveRare(int rare);
    [[nodiscard]] int getSaveNormalRare(int rare) const;
    void incSaveNormalRare(int rare);
    void decSaveNormalRare(int rare);
    // Both waiting counters of every rare character to 0.
    void initSaveRare();
    [[nodiscard]] int getRareFind(int rare) const;
    void setRareFind(int rare, int count);
    [[nodiscard]] std::string getRareFindStr(int rare) const;
    // How many of the 24 were caught at least once.
    [[nodiscard]] int caughtKinds() const;
    [[nodiscard]] int getMessRareArea() const;
    void setMessRareArea(int area);
    [[nodiscard]] int getMessRareNumber() const;
    void setMessRareNumber(int rare);

    // Profile headings and bodies; locked ones read "？？？？" and "<catches needed><text>".
    // Spelled getRareNessage11 … getRareNessage32 before.
    [[nodiscard]] std::string getRareMessage11(int rare) const;
    [[nodiscard]] std::string getRareMessage12(int rare) const;
    [[nodiscard]] std::string getRareMessage21(int rare) const;
    [[nodiscard]] std::string getRareMessage22(int rare) const;
    [[nodiscard]] std::string getRareMessage31(int rare) const;
    [[nodiscard]] std::string getRareMessage32(int rare) const;

private:
    [[nodiscard]] static StorageManager& store();
    [[nodiscard]] std::string profileHeading(int rare, const char* open, const char* heading) const;
    [[nodiscard]] std::string profileBody(int rare, const char* open, const char* body) const;

    const GameData& data_;
};

// The rare characters of this run.
RareProgress& rareProgress();
