#pragma once
// One of the little "peace" people of a field. The field keeps a fixed pool of them
// and moves each through its life: hidden → walking in → standing ⇄ wandering →
// walking out (or blown away by a bomb) → hidden again. People shown on the battle
// result celebrate in place instead (screen position, no world position).

#include "widgets/DepthBaseSprite.h"

class PeopleSprite : public DepthBaseSprite {
public:
    using DepthBaseSprite::init;
    enum ActionStatus : int {
        eHidden = 0,
        eStand = 1,
        eWander = 2,
        eWalkIn = 3,
        eWalkOut = 4,
        eBlowup = 5,
        eCelebrate = 6,
    };
    static constexpr const char* kName = "PEOPLESP";

    // `kind` 1..7 picks the character; eHidden waits in the pool, eStand walks in at
    // once, eCelebrate stays where its creator puts it.
    static PeopleSprite* create(int kind, int status);
    bool init(int kind, int status);

    // Walks in from a random side (or, without `walk`, appears at its spot standing).
    void frameIn(bool walk);
    // Walks off the nearer side, fading, and returns to the pool.
    void frameOut();
    // Walks to `target`; a duration of 0 walks at 60 world units a second. A leaving
    // walk always takes 3 s, fades out and ends hidden.
    void move(const eng::Vec3& target, float duration, bool leaving);
    // Stands still on its standing frame.
    void stop();
    // Thrown through the air with a spin, fades and returns to the pool.
    void blowupAction();
    // Back to the pool at once, unseen (a field out of view lets its leavers go so).
    void leaveAtOnce() { backToPool(); }

    void update(float dt) override;

    [[nodiscard]] int getStatus() const { return status_; }
    [[nodiscard]] int getKind() const { return kind_; }
    [[nodiscard]] int getStandingFrames() const { return standingFrames_; }
    [[nodiscard]] float getHopTimer() const { return hopTimer_; }

private:
    [[nodiscard]] std::string frameName(int picture) const;
    void walkingAnimation();
    void backToPool();
    void wander();
    void celebrate(float dt);
    static float drawHopTimer();

    int status_ = eHidden;
    int kind_ = 1;
    float hopTimer_ = 0.f;
    int standingFrames_ = 0;
};
