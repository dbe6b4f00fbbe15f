#pragma once
// A rare character wandering among the people. It walks in, stands and wanders in a
// band nearer the viewer than the people's, and is caught by a tap: the catch is
// counted off the field's records, announced with "E69863RAE5" (the rare number),
// and the character leaves the field at once.
//
// Node names: "RARESP" for one that came by itself (or was called by the tutorial),
// "RARESPITEM" for one summoned by an item.

#include "widgets/DepthBaseSprite.h"
#include "widgets/GameEvents.h"

namespace eng {
class Touch;
}

class RareSprite : public DepthBaseSprite {
public:
    using DepthBaseSprite::init;
    enum ActionStatus : int { eStand = 1, eWalk = 2, eWalkIn = 3 };
    static constexpr const char* kName = "RARESP";
    static constexpr const char* kItemName = "RARESPITEM";
    static constexpr const char* kCaughtEvent = events::kRareCaught;

    // Rare number 1..24; it walks in at once.
    static RareSprite* create(int rare);
    bool init(int rare);

    void frameIn();
    void stop();
    // Walks to `target`; a duration of 0 walks at 60 world units a second.
    void move(const eng::Vec3& target, float duration);
    // The rare band: -200..200 across, -30..170 deep (-40..60 on the short screen).
    [[nodiscard]] bool checkRange(const eng::Vec2& step) const override;
    void update(float dt) override;

    [[nodiscard]] int getStatus() const { return status_; }
    [[nodiscard]] int getRareNumber() const { return rare_; }
    [[nodiscard]] bool isCaught() const { return caught_; }

private:
    [[nodiscard]] std::string frameName(int picture) const;
    bool onTouchBegan(eng::Touch* touch);
    void catchIt();

    int status_ = eStand;
    int rare_ = 1;
    bool caught_ = false;
};
