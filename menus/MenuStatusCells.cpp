// The cells of the status menu's list: the bonus header, the items with the
// buttons around them, the statistics and the raid history.

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/MenuStatusLayer.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameNumbers.h"
#include "state/GameTexts.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "widgets/EventLabel.h"
#include "widgets/MenuParts.h"

#include <cstdio>

namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kPostBlue{94, 169, 221};
constexpr eng::Color4B kTitleOutline{87, 62, 28, 200};
constexpr int kStatisticSize = 28;
constexpr int kHistorySize = 20;

// The bare node each cell is filled into. Its size must agree with cellHeight, since the table
// reserves that height for it, and positions inside count upwards from its bottom edge.
eng::Node* makeContent(float width, float height)
{
    eng::Node* content = eng::Node::create();
    content->setContentSize({width, height});
    return content;
}

// A header plate of the sheet with its title in the middle.
void addHeader(eng::Node& cell, const std::string& frame, const std::string& title, float centreY)
{
    // The title is a child of the plate, so when the frame is missing neither is drawn and the
    // cell keeps its height.
    eng::Sprite* header = eng::Sprite::createWithSpriteFrameName(frame);
    if (!header) return;
    header->setPosition(cell.getContentSize().width / 2.f, centreY);
    cell.addChild(header);
    const eng::Size size = header->getContentSize();
    menu::addLabel(*header, title, 32, menu::kBrown, {size.width / 2.f, size.height / 2.f}, menu::Align::CENTER);
}

// A decoration picture of the sheet placed on a button.
void addDecoration(eng::Node& button, const std::string& frame, eng::Vec2 position)
{
    // A missing picture leaves the button plain but still working.
    if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame)) {
        picture->setPosition(position);
        button.addChild(picture);
    }
}

// Pairs a caption with the getter that formats its value, so one piece of code in makeCell2 can
// build nine cells.
struct Statistic {
    TextKey caption;
    std::string (PlayStatistics::*value)() const;
};

// The order is the order on screen: entry 0 is cell 3 and entry 8 is cell 11. The cell numbers
// used for refreshing (3, 6, 7 and 11) count on it, so a new or moved entry shifts them, and
// kCellCount and the history cell's index as well.
constexpr Statistic kStatistics[] = {
    {TextKey::MenuStatusTotal, &PlayStatistics::getMenuPeaceCount},
    {TextKey::MenuStatusBirthday, &PlayStatistics::getMenuPeaceBirthday},
    {TextKey::MenuStatusComp, &PlayStatistics::getMenuPeaceComp},
    {TextKey::MenuStatusEnemy, &PlayStatistics::getMenuEnemyCount},
    {TextKey::MenuStatusEnemyAtk, &PlayStatistics::getMenuEnemyPeaceCount},
    {TextKey::MenuStatusEnemyDown, &PlayStatistics::getMenuEnemyAttackCount},
    {TextKey::MenuStatusProtect, &PlayStatistics::getMenuPrinceCount},
    {TextKey::MenuStatusAtk, &PlayStatistics::getMenuFortCount},
    {TextKey::MenuStatusSns, &PlayStatistics::getMenuSnsCount},
};

} // namespace

// ---- Cell 0: the title, the posting bonus and the review request -----------------

eng::Node* MenuStatusLayer::makeCell0()
{
    // The header is centred in the 80 of the review layout, at 40. In the full layout the cell is
    // 150 high and the header sits at 110, which leaves the lower 70 for the two texts centred at
    // 35.
    const float height = cellHeight(0);
    eng::Node* cell = makeContent(visibleSize().width, height);
    if (progress().isReview()) {
        addHeader(*cell, "header_powerup.png", gameTexts().get(TextKey::MenuTitle), height / 2.f);
        return cell;
    }
    addHeader(*cell, "header_powerup.png", gameTexts().get(TextKey::MenuTitle), 70.f + 40.f);
    addPostingState(*cell);
    return cell;
}

void MenuStatusLayer::addPostingState(eng::Node& cell)
{
    // Starts from the text for a bonus that is ready and replaces it with the waiting text and a
    // clock while the bonus is not.
    std::string state = gameTexts().get(TextKey::MenuTw);
    if (!postingTimers().isTwitterBonus()) {
        // Room for any int: the minutes take at most 8 digits, and the signs, the colon, the
        // seconds and the final zero still fit.
        char clock[24];
        // Minutes and two-digit seconds: 125 seconds give "2:05". The value is the one update()
        // stored just before it asked for this cell, so the clock and the change test agree.
        std::snprintf(clock, sizeof clock, "%d:%02d", bonusSeconds_ / 60, bonusSeconds_ % 60);
        state = gameTexts().get(TextKey::MenuTw2) + clock;
    }
    if (eng::Label* label = menu::addLabel(cell, state, 22, menu::kBrown, {30.f, 35.f}, menu::Align::LEFT))
        label->setMaxLineWidth(280.f);
    // The request's lines run up to 15 letters; at this size they keep to two lines.
    if (EventLabel* review =
            EventLabel::createWithTTF(GameManager::getFontConfig(20), "", eng::TextHAlignment::LEFT, 300)) {
        // Anchored at its left middle, so it shares the line at height 35 with the posting state
        // on the left.
        review->setAnchorPoint({0.f, 0.5f});
        review->setPosition(visibleSize().width / 2.f + 14.f, 35.f);
        review->setTextColor(eng::Color4B(menu::kBrown, 255));
        cell.addChild(review);
        review->runEventText(gameTexts().get(TextKey::MenuReview), -1.f, true);
    }
}

// ---- Cell 1: built from the bottom up --------------------------------------------

eng::Node* MenuStatusLayer::makeCell1()
{
    // Each helper takes the height where its rows begin and returns where the next may begin. From
    // the top the screen shows posts, items, the reward code and the apps. The conditions and row
    // heights must match cellHeight(1): 3 * 114 = 342 in review, 342 + 140 + 368 = 850 otherwise,
    // and 982 with the reservation row. If they differ, rows leave a gap or run out of the cell.
    const bool review = progress().isReview();
    eng::Node* cell = makeContent(visibleSize().width, cellHeight(1));
    float bottom = 0.f;
    if (!review) bottom = addAppsRow(*cell, bottom);
    if (!review && progress().getGameFlag(7) == 0) bottom = addReservationRow(*cell, bottom);
    bottom = addItemRows(*cell, bottom);
    // The last row on top, so its returned height is not needed.
    if (!review) addPostRow(*cell, bottom);
    return cell;
}

eng::ui::Button* MenuStatusLayer::addListButton(eng::Node& cell, const std::string& frame, eng::Vec2 position,
                                                const std::string& pressed)
{
    eng::ui::Button* button = menu::sheetButton(frame, pressed);
    // The list must see the touch too, so a drag that starts on a button scrolls it.
    button->setSwallowTouches(false);
    button->setPosition(position);
    cell.addChild(button);
    return button;
}

float MenuStatusLayer::addAppsRow(eng::Node& cell, float bottom)
{
    const float middle = visibleSize().width / 2.f;
    // What differs between the two app buttons; the loop below builds the rest alike.
    struct App {
        const char* frame;
        const char* icon;
        const char* arrow;
        const char* title;
        float centreY;
    };
    // Listed from the bottom up: the centres lie 116 apart, and the header at 292 stands above
    // both within the row's 368.
    const App apps[] = {{"wall-btn02a.png", "wall-btn02b.png", "wall-btn02c.png", "おすすめアプリ", bottom + 68.f},
                        {"wall-btn01a.png", "wall-btn01b.png", "wall-btn01c.png", "ぼくたちのアプリ", bottom + 184.f}};
    for (int i = 0; i < 2; ++i) {
        const App& app = apps[i];
        eng::ui::Button* button = addListButton(cell, app.frame, {middle, app.centreY});
        const eng::Size size = button->getContentSize();
        addDecoration(*button, app.icon, {56.f, size.height / 2.f + 4.f});
        addDecoration(*button, app.arrow, {size.width - 44.f, size.height / 2.f + 4.f});
        if (eng::Label* title = menu::addLabel(*button, app.title, 32, kWhite,
                                               {size.width / 2.f, size.height / 2.f + 4.f}, menu::Align::CENTER))
            title->enableOutline(kTitleOutline, 2);
        button->setName(i == 0 ? "apps_recommended" : "apps_ours");
        // The handlers capture just the menu, because the apps array is local and gone by the time
        // a button is touched.
        if (i == 0)
            button->addClickEventListener([this](eng::Ref*) { onRecommendedApps(); });
        else
            button->addClickEventListener([this](eng::Ref*) { onOurApps(); });
    }
    addHeader(cell, "header_brindlow.png", gameTexts().get(TextKey::MenuWallTitle), bottom + 292.f);
    return bottom + kAppsRowHeight;
}

float MenuStatusLayer::addReservationRow(eng::Node& cell, float bottom)
{
    // The centre at 66 is half of kReservationRowHeight and has to change with it.
    eng::ui::Button* button =
        addListButton(cell, "btn_l_on.png", {visibleSize().width / 2.f, bottom + 66.f}, "btn_l_off.png");
    button->setName("reservation_entry");
    const eng::Size size = button->getContentSize();
    menu::addLabel(*button, gameTexts().get(TextKey::MenuReservationTitle), 30, menu::kCream,
                   {size.width / 2.f, size.height / 2.f + 4.f}, menu::Align::CENTER);
    button->addClickEventListener([this](eng::Ref*) { onReservation(); });
    return bottom + kReservationRowHeight;
}

float MenuStatusLayer::addItemRows(eng::Node& cell, float bottom)
{
    // Counts down because the rows are stacked upwards, so item 1 ends on top. Starting from 500,
    // items 3, 2 and 1 are centred at 557, 671 and 785, and the method returns 842.
    for (int item = 3; item >= 1; --item) {
        const float centreY = bottom + kItemRowHeight / 2.f;
        eng::ui::Button* button =
            addListButton(cell, "btn_l_on.png", {visibleSize().width / 2.f, centreY}, "btn_l_off.png");
        button->setName("item_entry_" + std::to_string(item));
        const eng::Size size = button->getContentSize();
        const float textY = size.height / 2.f + 4.f;
        const ItemKind kind = itemKindFromNumber(item);
        // Without its picture the row still shows the name and the stock and still opens the
        // popup.
        if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(gameData().getItemFileName(kind))) {
            picture->setScale(0.8f);
            picture->setPosition(80.f, textY);
            button->addChild(picture);
        }
        menu::addLabel(*button, gameData().getItemName(kind), 28, menu::kCream, {150.f, textY}, menu::Align::LEFT);
        // The stock is copied into the label as text and does not follow the inventory. A change
        // shows when the cell is rebuilt, which "status row changed" with 1 asks for.
        menu::addLabel(*button, inventory().getItemCountStr(kind), 28, menu::kCream, {size.width - 30.f, textY},
                       menu::Align::RIGHT);
        // The number is captured by value, since the loop variable does not outlive the loop.
        button->addClickEventListener([this, item](eng::Ref*) { onItemEntry(item); });
        bottom += kItemRowHeight;
    }
    return bottom;
}

float MenuStatusLayer::addPostRow(eng::Node& cell, float bottom)
{
    // The two buttons share one line, 160 to either side of the middle.
    const float middle = visibleSize().width / 2.f;
    const float centreY = bottom + kPostRowHeight / 2.f;
    eng::ui::Button* post = addListButton(cell, "btn_white_a.png", {middle - 160.f, centreY});
    eng::ui::Button* review = addListButton(cell, "btn_white_a.png", {middle + 160.f, centreY});
    // One size serves both buttons, as both are made from the same frame.
    const eng::Size size = post->getContentSize();
    addDecoration(*post, "btn_white_c.png", {70.f, size.height / 2.f + 3.f});
    addDecoration(*review, "btn_white_b.png", {70.f, size.height / 2.f + 3.f});
    // The words are centred 30 right of the middle to leave room for the picture at 70.
    menu::addLabel(*post, "つぶやく", 30, kPostBlue, {size.width / 2.f + 30.f, size.height / 2.f + 3.f},
                   menu::Align::CENTER);
    menu::addLabel(*review, "レビュー", 30, menu::kBrown, {size.width / 2.f + 30.f, size.height / 2.f + 3.f},
                   menu::Align::CENTER);
    post->setName("post_button");
    review->setName("review_button");
    post->addClickEventListener([this](eng::Ref*) { onPost(); });
    review->addClickEventListener([this](eng::Ref*) { onReview(); });
    return bottom + kPostRowHeight;
}

// ---- Cells 2 … 11: the status header and the statistics ----------------------------

eng::Node* MenuStatusLayer::makeCell2(int index)
{
    // Builds cell 2 and the nine statistics; tableCellAtIndex also sends it any index that has no
    // builder of its own.
    eng::Node* cell = makeContent(visibleSize().width, cellHeight(index));
    if (index == 2) {
        addHeader(*cell, "header_status.png", gameTexts().get(TextKey::MenuStatusTitle), 50.f);
        return cell;
    }
    // Keeps the table index within 0 to 8. Another index gets an empty cell rather than a read
    // past the table.
    if (index < 3 || index > 11) return cell;
    const Statistic& statistic = kStatistics[index - 3];
    const float middle = cellHeight(index) / 2.f;
    menu::addLabel(*cell, gameTexts().get(statistic.caption), kStatisticSize, menu::kBrown, {30.f, middle},
                   menu::Align::LEFT);
    // Calls the getter through its member pointer: cell 6 takes entry 3, which is
    // getMenuEnemyCount. The text is read once, here, so showCounters or refreshCell must rebuild
    // the cell when the number changes.
    eng::Label* value = menu::addLabel(*cell, (playStatistics().*statistic.value)(), kStatisticSize, menu::kBrown,
                                       {visibleSize().width - 30.f, middle}, menu::Align::RIGHT);
    // The name carries the cell's index, not the table's, as in "statistic_6".
    if (value) value->setName("statistic_" + std::to_string(index));
    return cell;
}

// ---- Cell 12: the last five raids ------------------------------------------------

eng::Node* MenuStatusLayer::makeCell3()
{
    // The header at 160 stands above the five lines, whose centres run from 20 to 100.
    eng::Node* cell = makeContent(visibleSize().width, cellHeight(12));
    addHeader(*cell, "header_enemy.png", gameTexts().get(TextKey::MenuEnemyTitle), 120.f + 40.f);
    for (int row = 0; row < 5; ++row) {
        // Row 0 is the lowest line and row 4 the highest, at 20 + 20 * 4 = 100.
        const float y = 20.f + 20.f * static_cast<float>(row);
        menu::addLabel(*cell, raidHistory().getMenuEnemyHistory(row), kHistorySize, menu::kBrown, {30.f, y},
                       menu::Align::LEFT);
        // The damage ends at 480 and the result begins at 500, so the two columns keep a gap of 20
        // however long the number is.
        menu::addLabel(*cell, raidHistory().getMenuEnemyHistoryDamage(row), kHistorySize, menu::kBrown, {480.f, y},
                       menu::Align::RIGHT);
        menu::addLabel(*cell, raidHistory().getMenuEnemyHistoryResult(row), kHistorySize, menu::kBrown, {500.f, y},
                       menu::Align::LEFT);
    }
    return cell;
}
