/*
 * Shows the shelf of stories: each row has a replay button on the left and, on the right, the
 * tutorial, two rare cards or the replay of all rares. Whether a button answers is settled from
 * the player's progress when its row is built. A replay button sends a story number or a special
 * code to startUserEvent, which dispatches it and closes the menu, while a rare button opens a
 * card over the list. Titles share one letter size, measured when the first replay button is made
 * and kept for the rest.
 */
#include "menus/MenuStoryLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "menus/MenuPopupRareLayer.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"

namespace {

constexpr int kAnalyticsScreen = 3;
constexpr int kGatOpening = 210;
constexpr int kGatTutorial = 211;
// Story 1 reports 212 and story 13 reports 224. Story 0 has its own number, because the base plus
// 0 would be the tutorial's 211.
constexpr int kGatStoryBase = 211;    // + story
// Rares 1 to 24 report 225 to 248, just below the 249 of the full replay.
constexpr int kGatRareCardBase = 224; // + rare
constexpr int kGatRareScript = 249;
constexpr int kLastStory = 13;
constexpr float kTitleSize = 28.f;
constexpr float kBookmarkWidth = 48.f;
constexpr float kSideGap = 20.f;
constexpr float kLeftRareRightEdge = 180.f; // from the right side of the screen

// A story's title on its button: the episode above its name, where it has both.
std::string buttonTitle(const std::string& title)
{
    // Breaks at the first space and leaves later ones: "A B C" becomes "A" over "B C". A title
    // without a space stays on one line.
    std::string shown = title;
    if (const size_t space = shown.find(' '); space != std::string::npos) shown[space] = '\n';
    return shown;
}

// Room for a title beside the bookmark drawn at the button's left end.
float titleRoom(const eng::Size& button) { return button.width - kBookmarkWidth - 16.f; }

// One letter size for every title on the shelf: the one at which the longest fits.
float titleScale(float room)
{
    // Must name each title that addReplayButton is given; one left out could be wider than its
    // room.
    std::vector<std::string> titles{gameTexts().get(TextKey::MenuStoryTutorialButton),
                                    gameTexts().get(TextKey::MenuStoryRareAllButton)};
    for (int story = 0; story < MenuStoryLayer::kRowCount; ++story)
        titles.push_back(gameData().getStoryName(story));
    // Starts at 1 and can only shrink. With room for 236, a title 260 wide brings it to about
    // 0.91.
    float scale = 1.f;
    for (const std::string& title : titles) {
        // The labels are made for measuring and never join the scene. They use the broken title,
        // as the buttons do, since two lines are narrower than one.
        eng::Label* label = eng::Label::createWithTTF(GameManager::getFontConfig(kTitleSize), buttonTitle(title),
                                                      eng::TextHAlignment::CENTER);
        const float width = label ? label->getContentSize().width : 0.f;
        if (width > room) scale = std::min(scale, room / width);
    }
    return scale;
}

} // namespace

MenuStoryLayer* MenuStoryLayer::create() { return create_func<MenuStoryLayer>::create(); }

bool MenuStoryLayer::init()
{
    return initShutter("header_story.png", gameTexts().get(TextKey::MenuStoryTitle), kAnalyticsScreen);
}

bool MenuStoryLayer::isEveryRareCaught()
{
    // Rares are numbered from 1, and a single one not yet found decides the answer.
    for (int rare = 1; rare <= kRareCount; ++rare)
        if (rareProgress().getRareFind(rare) == 0) return false;
    return true;
}

std::ptrdiff_t MenuStoryLayer::numberOfCellsInTableView(eng::ui::TableView* /*table*/) { return kRowCount; }

eng::ui::TableViewCell* MenuStoryLayer::tableCellAtIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    const int story = static_cast<int>(index);
    const float width = visibleSize().width;
    auto* cell = eng::ui::TableViewCell::create();

    eng::ui::Button* storyButton =
        addReplayButton(*cell, gameData().getStoryName(story), {0.f, 0.f}, kSideGap, kStoryButtonTag);
    // The opening is open from the start; story 5 needs area 4 cleared.
    const bool available = story == 0 || progress().isAreaClear(story - 1);
    storyButton->setBright(available);
    // Brightness sets the look and enabling the touch, so both are set from the same condition.
    storyButton->setEnabled(available);
    storyButton->addClickEventListener([this, story](eng::Ref*) {
        SoundManager::getInstance()->playOpen();
        gameData().sendGatEvent(story == 0 ? kGatOpening : kGatStoryBase + story);
        startUserEvent(story);
    });

    // The right side depends on the row: row 0 has the tutorial, row 13 the replay of all rares,
    // and the rows between have two cards each.
    if (story == 0) {
        eng::ui::Button* tutorial = addReplayButton(*cell, gameTexts().get(TextKey::MenuStoryTutorialButton),
                                                    {1.f, 0.f}, width - kSideGap, kExtraButtonTag);
        tutorial->addClickEventListener([this](eng::Ref*) {
            SoundManager::getInstance()->playOpen();
            gameData().sendGatEvent(kGatTutorial);
            startUserEvent(kReplayTutorial);
        });
    } else if (story == kLastStory) {
        eng::ui::Button* rares = addReplayButton(*cell, gameTexts().get(TextKey::MenuStoryRareAllButton), {1.f, 0.f},
                                                 width - kSideGap, kExtraButtonTag);
        // Taken when the row is built, so a later catch shows once the row is built again.
        const bool allCaught = isEveryRareCaught();
        rares->setBright(allCaught);
        rares->setEnabled(allCaught);
        rares->addClickEventListener([this](eng::Ref*) {
            SoundManager::getInstance()->playOpen();
            gameData().sendGatEvent(kGatRareScript);
            startUserEvent(kReplayRares);
        });
    } else {
        // Row 1 holds rares 1 and 2, row 12 holds 23 and 24. The odd one stands left, and
        // addRareButton relies on this to tell the sides apart.
        addRareButton(*cell, 2 * story - 1, width - kLeftRareRightEdge, kLeftRareButtonTag);
        addRareButton(*cell, 2 * story, width - kSideGap, kRightRareButtonTag);
    }
    return cell;
}

eng::ui::Button* MenuStoryLayer::addReplayButton(eng::Node& cell, const std::string& title, eng::Vec2 anchor, float x,
                                                 int tag)
{
    eng::ui::Button* button = menu::sheetButton("btn_story_on.png", "", "btn_story_off.png");
    // A drag that starts on a button still scrolls the list.
    button->setSwallowTouches(false);
    button->setAnchorPoint(anchor);
    button->setPosition(x, 0);
    menu::setButtonTitle(*button, buttonTitle(title), kTitleSize, menu::kBrown);
    // The title sits right of the bookmark drawn at the button's left end.
    if (eng::Label* label = button->getTitleLabel()) {
        const eng::Size size = button->getContentSize();
        // Halfway between the bookmark's edge and the button's right end: on a button 300 wide the
        // title is centred at 174.
        label->setPosition((size.width + kBookmarkWidth) / 2, label->getPositionY());
        // Zero or less means not measured yet. One result serves all replay buttons because they
        // share a frame and so a size.
        if (titleScale_ <= 0.f) titleScale_ = titleScale(titleRoom(size));
        label->setScale(titleScale_);
    }
    cell.addChild(button, 0, tag);
    return button;
}

void MenuStoryLayer::addRareButton(eng::Node& cell, int rare, float rightX, int tag)
{
    // Being caught changes just the picture; an uncaught rare's button still opens its popup.
    const bool caught = rareProgress().getRareFind(rare) != 0;
    // The number is padded to two digits, so a caught rare 7 uses "btn_colle_on_07.png".
    const std::string picture = menu::formatInt(caught ? "btn_colle_on_%02d.png" : "btn_colle_off_%02d.png", rare);
    eng::ui::Button* button = menu::sheetButton(picture, "", picture);
    button->setSwallowTouches(false);
    button->setAnchorPoint({1.f, 0.f});
    button->setPosition(rightX, 0);
    const bool rightHand = rare % 2 == 0;
    // Listens to raw touches rather than clicks, because the right-hand button also has to hear a
    // canceled one.
    button->addTouchEventListener([this, rare, rightHand](eng::Ref*, eng::ui::Button::TouchEventType type) {
        using Type = eng::ui::Button::TouchEventType;
        const bool acts = type == Type::ENDED;
        // The right-hand button sounds at the end of every touch, a drag of the list included.
        if (acts || (rightHand && type == Type::CANCELED)) SoundManager::getInstance()->playOpen();
        if (!acts) return;
        gameData().sendGatEvent(kGatRareCardBase + rare);
        openPopup(rare);
    });
    cell.addChild(button, 0, tag);
}

void MenuStoryLayer::startUserEvent(int which)
{
    // A second touch while the panel slides away is dropped, so one visit starts one replay.
    // Callers have already played the sound and sent the analytics by then.
    if (isClosing() || progress().getGameMode() != GameMode::FreePlay) return;
    // Sent before close(), while the menu has not begun to leave.
    getEventDispatcher()->dispatchCustomEvent(events::kStoryReplay, which);
    close();
}

void MenuStoryLayer::openPopup(int rare)
{
    // The card is a child of the menu, so the list stays open beneath it and the card goes when
    // the menu goes.
    if (MenuPopupRareLayer* card = MenuPopupRareLayer::create(rare)) addChild(card);
}
