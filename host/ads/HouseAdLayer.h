#pragma once
// The house ads drawn over the game, from the game's own pictures: the banner strip
// under the fort's gauge, a "広告" mark on the wall button's slot of the button bar,
// the icon placements, and a full-screen advertisement with a close button that
// keeps every touch from the game while it is open. Each is marked "広告" so
// nobody takes it for part of the game. Built again from the board on each change.

#include "engine/scene/Node.h"

class HouseAdBoard;

class HouseAdLayer : public eng::Node {
public:
    static HouseAdLayer* create();
    bool init() override;

    // Replaces what is drawn with what the board holds.
    void show(const HouseAdBoard& board);

private:
    void addBanner();
    void addWall(const eng::Rect& rect);
    void addIcons(const eng::Vec2& topLeft, int icons, float iconSize, int firstPicture);
    void addFullScreen(const std::string& ad, const std::string& network, const std::string& spot);
    void addCard(eng::Node* parent, const std::string& picture, eng::Vec2 centre, float scale);
    void addCloseButton(eng::Node* parent, eng::Vec2 at);
};
