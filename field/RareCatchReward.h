#pragma once
// What a caught rare character gives: the first catch of a character opens its
// found popup, later ones count up to 9999; every catch adds the character's bonus
// to the peace count and shows it floating above the HUD.

namespace eng {
class Node;
}

class RareCatchReward {
public:
    static constexpr int kCountCap = 9999;
    static constexpr int kGatFirstRareOne = 25;

    // The popup goes onto `sceneLayer`, the number onto the scene holding it (above
    // the HUD).
    static void grant(int rare, eng::Node& sceneLayer);
};
