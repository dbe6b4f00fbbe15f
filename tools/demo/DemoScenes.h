#pragma once
// The demo's two scenes: everything on the first, a cross-fade to the second and
// back.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

// The first scene's content.
class DemoMainLayer final : public eng::Layer, public eng::ui::TableViewDataSource {
public:
    static eng::Scene* createScene();
    bool init() override;

    std::ptrdiff_t numberOfCellsInTableView(eng::ui::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;
    eng::ui::TableViewCell* tableCellAtIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;

private:
    void addTitle();
    void addAnimation();
    void addCounterButton();
    void addTextField();
    void addPages();
    void addList();
    void addNextButton();

    int taps_ = 0;
};

// The second scene: a line of text and the way back.
class DemoSecondLayer final : public eng::Layer {
public:
    static eng::Scene* createScene();
    bool init() override;
};
