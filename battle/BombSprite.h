#pragma once
// A bomb thrown by the enemy: it arcs from the enemy's hand onto a random spot of
// the people's area and, on landing, tells the field of the page being shown
// ("WSMO58ER7K_nn"), which blows people away and takes the pending damage.

#include "widgets/DepthBaseSprite.h"

class BombSprite : public DepthBaseSprite {
public:
    static constexpr float kBaseScale = 2.f;
    static constexpr float kSpeed = 300.f; // world units a second along the ground
    static constexpr float kArcHeight = 300.f;

    static BombSprite* create();
    bool init() override;

    // Flies from `start` and removes itself once it has landed.
    void runBomb(const eng::Vec3& start);
};
