#pragma once
// The raiding enemy at the back of the field: it fades in, strolls about between
// pauses, throws bombs and runs off. Its own status only drives the animation and
// what a tap does; the raid itself (when it comes and goes) is EnemyLayer's, on the
// stored raid state. Holds both enemy sheets while it exists.

#include "widgets/DepthBaseSprite.h"

#include <string>

namespace eng {
class Touch;
}

class EnemySprite : public DepthBaseSprite {
public:
    enum Status : int {
        eHidden = 0,
        eStand = 1,
        eWalk = 2,
        eAppear = 3,
        eRunAway = 4,
        eThrow = 5,
    };
    // Far behind the people's area.
    static constexpr float kDepth = -580.f;
    static constexpr float kBaseScale = 2.f;
    // Where a thrown bomb leaves the hand, from the feet.
    static constexpr float kHandHeight = 210.f;
    static constexpr float kHandReach = 60.f;

    static EnemySprite* create();
    bool init() override;
    ~EnemySprite() override;

    // The sheet frame of picture `n` (1 standing, 1-2 walking, 3-4 throwing, 5-6 running).
    [[nodiscard]] std::string getPattName(int n) const;
    // Stands still on its first picture.
    void stop();
    // 0 the normal enemy, 1 the enemy of area 12.
    void updateEnemy(int type);
    // Walks to `target`; a duration of 0 walks at 60 world units a second.
    void move(const eng::Vec3& target, float duration);
    void appearanceAction();
    void throwAction();
    // Runs off to the side; at the end the raid is over and the next one is scheduled.
    void runawayAction();
    // Off the field at once, as at the end of a run away, with nothing scheduled.
    void hide();

    void update(float dt) override;

    [[nodiscard]] int getStatus() const { return status_; }
    [[nodiscard]] int getType() const { return type_; }
    [[nodiscard]] double getStrollTimer() const { return strollTimer_; }

private:
    bool onTouchBegan(eng::Touch* touch);
    void stroll(float dt);

    int status_ = eHidden;
    double strollTimer_ = 0.0; // in 1/60 s
    int type_ = 0;
};
