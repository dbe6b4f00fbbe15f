#pragma once
// The frame of the full-screen list menus: a dark cover, a shutter panel that
// slides up to rest under the HUD, a header with the menu's title, a table of rows
// with its scroll bar, and the invisible close area over the panel's close tab.
// The menus derive from it and answer the table's questions; the frame closes on
// its close area and on "CLOSE16A6A", and hides the banner and wall ads while open.
//
// The table and the scroll bar are children of the panel; the frame is the
// table's data source and delegate for as long as it lives.

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <string>

namespace eng {
class Sprite;
} // namespace eng

class ModalLayer;
class ScrollBarView;

class MenuShutterLayer : public eng::Layer, public eng::ui::TableViewDataSource, public eng::ui::TableViewDelegate {
public:
    // The panel's top edge rests this far below the top of the screen, under the HUD.
    static constexpr float kPanelTopGap = 320.f;
    static constexpr float kRowHeight = 106.f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kDimSeconds = 0.3f;
    static constexpr eng::Size kCloseAreaSize{166.f, 58.f};

    ~MenuShutterLayer() override;

    // Slides the panel away and removes the menu; later calls do nothing.
    void close();
    [[nodiscard]] bool isClosing() const { return closing_; }

    void onEnter() override;
    void onExit() override;

    [[nodiscard]] eng::ui::TableView* getTable() const { return table_; }
    [[nodiscard]] eng::Sprite* getPanel() const { return panel_; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return scrollBar_; }
    [[nodiscard]] eng::Node* getCloseArea() const { return closeArea_; }

    // Every row is as wide as the screen.
    eng::Size tableCellSizeForIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;
    void scrollViewDidScroll(eng::ui::ScrollView* view) override;

protected:
    // Builds the frame; `analyticsScreen` is reported when the menu enters the scene.
    bool initShutter(const std::string& headerFrame, const std::string& title, int analyticsScreen);
    // The frame without the fixed header, for a menu whose headers are rows of its
    // list: the table then begins right under the panel's top edge.
    bool initShutter(int analyticsScreen);
    // The peace in hand at the right of the header (or of the panel's top band when
    // the menu has no fixed header), kept up to date while the menu is open.
    void showHeldPeace();
    // Whether the close area ignores touches now.
    [[nodiscard]] virtual bool isCloseAreaBlocked() const { return false; }
    // Between the close sound and the closing, when the close area is touched.
    virtual void onCloseAreaTouched() {}

    // What every row of the menus is built from.
    [[nodiscard]] eng::Size visibleSize() const { return visible_; }

private:
    void addPanel(const std::string& headerFrame, const std::string& title);
    void addTable();
    void addCloseArea();
    bool closeAreaTouchBegan(const eng::Vec2& worldPoint);
    [[nodiscard]] eng::Vec2 panelOpenPosition() const;
    [[nodiscard]] eng::Vec2 panelHiddenPosition() const;

    eng::Size visible_;
    int analyticsScreen_ = 1;
    float tableTopGap_ = 0.f;
    ModalLayer* dim_ = nullptr;
    eng::Sprite* panel_ = nullptr;
    eng::Sprite* header_ = nullptr;
    eng::ui::TableView* table_ = nullptr;
    ScrollBarView* scrollBar_ = nullptr;
    eng::Node* closeArea_ = nullptr;
    bool closing_ = false;
};
