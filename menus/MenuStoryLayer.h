#pragma once
// The story and collection menu: fourteen rows, one per story (row 0 the opening,
// row 13 the ending), each with a button that replays its story once the area
// before it is cleared. Row 0 also replays the tutorial, row 13 the rare
// characters' script once all 24 are caught, and rows 1 … 12 hold the collection
// buttons of their area's two rare characters, which open their profile cards.
//
// A replay is asked of the main scene ("87845W94AB") and only in free play.

#include "menus/MenuShutterLayer.h"

namespace eng::ui {
class Button;
}

class MenuStoryLayer : public MenuShutterLayer {
public:
    static constexpr int kRowCount = 14;
    static constexpr int kRareCount = 24;
    // What `startUserEvent` replays besides the stories 0 … 13.
    static constexpr int kReplayTutorial = 100;
    static constexpr int kReplayRares = 101;
    // Children of a row, by tag.
    static constexpr int kStoryButtonTag = 100;
    static constexpr int kExtraButtonTag = 101; // the tutorial or the rare-script button
    static constexpr int kLeftRareButtonTag = 102;
    static constexpr int kRightRareButtonTag = 103;

    static MenuStoryLayer* create();
    bool init() override;

    // Asks the main scene to replay `which` and closes; only in free play.
    void startUserEvent(int which);
    // Opens the profile card of rare character `rare` on top of the menu.
    void openPopup(int rare);

    // Whether every rare character has been caught at least once.
    static bool isEveryRareCaught();

    std::ptrdiff_t numberOfCellsInTableView(eng::ui::TableView* table) override;
    eng::ui::TableViewCell* tableCellAtIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;

private:
    eng::ui::Button* addReplayButton(eng::Node& cell, const std::string& title, eng::Vec2 anchor, float x, int tag);
    void addRareButton(eng::Node& cell, int rare, float rightX, int tag);
    // Every title is drawn at one size, the one at which the longest fits (0: not
    // yet measured).
    float titleScale_ = 0.f;
};
