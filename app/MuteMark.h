#pragma once
// A small mark at the top of the screen while the sound is muted (M on the desktop,
// or the options screen), so a silent game is not taken for a broken one. It sits
// beside the fort's gauge, over nothing the player taps, and follows the player's
// setting each frame.

#include "engine/scene/Node.h"

class MuteMark : public eng::Node {
public:
    static constexpr const char* kName = "mute_mark";
    static constexpr const char* kText = "♪ 消音中";

    static MuteMark* create();
    bool init() override;
    void update(float dt) override;
};
