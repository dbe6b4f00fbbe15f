// The reward-code popup: what is compared, what the right code gives and how
// often, and that nothing behind it reacts while it is open.

#include "MenuFixture.h"
#include "engine/io/Plist.h"
#include "engine/ui/TextField.h"
#include "menus/MenuPopupItemLayer.h"
#include "menus/MenuPopupReservationLayer.h"
#include "menus/MenuStatusLayer.h"
#include "state/GameSettings.h"
#include "state/Inventory.h"
#include "state/Progress.h"

namespace {

using fixture::MenuTest;

// Capitals and small letters are mixed, so that each of the refused spellings below differs from
// it.
constexpr const char* kCode = "MorningDew";

// The helpers work on the popup opened last, so open() has to run, or the popup be set by hand,
// before them. This open() hides the fixture's template and does not retain the popup.
class ReservationPopupTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // The settings are read from this file, so it must be written before the reload for the
        // code to be known.
        eng::plist::writeFile(resources + GameSettings::kFileName, {{"reward_code", eng::Value(kCode)}});
        GameSettings::reload();
        progress().setGameFlag(8, 1);
        refreshes = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "CELLGE166A", [this](eng::EventCustom* event) { refreshed.push_back(event->getPayload().getInt()); }, 1);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(refreshes);
        // The settings outlive the test, so the resource root is put back and they are reloaded.
        // Otherwise the next test would still find this code in them.
        eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        GameSettings::reload();
        MenuTest::TearDown();
    }

    MenuPopupReservationLayer* open()
    {
        if (!layer) layer = bareScene();
        popup = MenuPopupReservationLayer::create();
        layer->addChild(popup);
        frames(10);
        return popup;
    }
    eng::Node* panel() const { return popup->getChildByTag(MenuPopupReservationLayer::kPanelTag); }
    bool errorShown() const
    {
        eng::Node* error = panel()->getChildByTag(MenuPopupReservationLayer::kErrorTag);
        return error && error->isVisible();
    }
    // Typed as the headless driver types: the text, then the end of editing.
    void type(const std::string& text)
    {
        eng::ui::TextField* field = popup->getTextField();
        ASSERT_NE(field, nullptr);
        // Closing the keyboard ends the editing, and that is when the popup stores the text it
        // will compare.
        field->openKeyboard();
        field->insertText(text);
        field->closeKeyboard();
    }
    void pressOk() { tap(buttonOf(panel(), MenuPopupReservationLayer::kOkTag)); }
    // The result takes the place of the entry form: the text field is gone while a panel with the
    // same tag is still there.
    bool showsResult() const { return popup->getTextField() == nullptr && panel() != nullptr; }

    eng::Layer* layer = nullptr;
    MenuPopupReservationLayer* popup = nullptr;
    std::vector<int> refreshed;
    eng::EventListenerCustom* refreshes = nullptr;
};

TEST_F(ReservationPopupTest, TheFieldOpensAtOnceAndHoldsSixteenLetters)
{
    open();
    eng::ui::TextField* field = popup->getTextField();
    EXPECT_TRUE(field->isEditing());
    // Twenty letters go in and the first sixteen stay. The limit counts letters and not bytes, as
    // each of these takes three bytes in UTF-8.
    field->insertText("あいうえおかきくけこさしすせそたちつてと");
    EXPECT_EQ(field->getString(), "あいうえおかきくけこさしすせそた");
}

TEST_F(ReservationPopupTest, OnlyTheExactCodeStoredAtTheEndOfEditingIsTaken)
{
    // One wrong capital, one letter missing and one space too many are all refused, so the text is
    // neither trimmed nor matched by its beginning.
    const std::string refusedCodes[] = {"", "MorningDeW", "morningdew", "MORNINGDEW", "MorningDe", "MorningDew "};
    for (const std::string& code : refusedCodes) {
        open();
        if (!code.empty()) type(code);
        pressOk();
        EXPECT_TRUE(errorShown()) << "'" << code << "'";
        EXPECT_FALSE(showsResult());
        // Each round closes its popup and waits for it to go, so the next code meets a fresh one
        // with no error showing from before.
        popup->close();
        frames(10);
    }
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 0);
    EXPECT_TRUE(host->events.empty()) << "a refusal is not reported";
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(ReservationPopupTest, TextTheInputMethodHasNotCommittedIsNotCompared)
{
    open();
    // A composition is text the input method still holds. It equals the right code here, so a
    // popup that compared it would wrongly accept it.
    popup->getTextField()->setComposition(kCode);
    pressOk();
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(popup->getEnteredText(), "");
    // Typing again hides the error until the next try.
    popup->getTextField()->openKeyboard();
    EXPECT_FALSE(errorShown());
}

TEST_F(ReservationPopupTest, TextTypedButStillBeingEditedIsTakenWhenOkIsPressed)
{
    open();
    // The keyboard is not closed here, unlike in type(), so pressing OK has to take in the text by
    // itself.
    popup->getTextField()->insertText(kCode);
    pressOk();
    EXPECT_TRUE(showsResult());
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3);
}

TEST_F(ReservationPopupTest, TheRightCodeGivesThreeBoostsOncePerSave)
{
    open();
    type(kCode);
    pressOk();
    EXPECT_TRUE(showsResult());
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3);
    EXPECT_EQ(progress().getGameFlag(7), 1);
    EXPECT_EQ(host->events, std::vector<int>{285});
    EXPECT_EQ(refreshed, std::vector<int>{-1});
    // Saved at once, the flag with the stock.
    StorageManager::getInstance()->flush();
    StorageManager::getInstance()->setDirectory(saves);
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3);
    EXPECT_EQ(progress().getGameFlag(7), 1);

    tap(buttonOf(panel(), MenuPopupReservationLayer::kCloseTag));
    frames(10);
    // The second try runs on the same save, where flag 7 is already 1. The code is accepted and
    // the refresh is sent again, but neither the stock nor the host's events grow.
    open();
    type(kCode);
    pressOk();
    EXPECT_TRUE(showsResult()) << "the code is still right";
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3) << "but gives nothing twice";
    EXPECT_EQ(host->events, std::vector<int>{285});
    EXPECT_EQ(refreshed, (std::vector<int>{-1, -1}));
}

TEST_F(ReservationPopupTest, TheMenuBelowDoesNotReactWhileThePopupIsOpen)
{
    layer = bareScene();
    auto* menu = MenuStatusLayer::create();
    layer->addChild(menu);
    frames(20);
    // The popup is set by hand because it has to be a child of the menu, above its other children,
    // while open() would put it on the layer.
    popup = MenuPopupReservationLayer::create();
    menu->addChild(popup, 10);
    frames(10);
    // Where the guard's entry lies under the popup's cover, and the menu's close tab.
    tapAt({320.f, 401.f});
    tapAt({560.f, 790.f});
    frames(20);
    // The menu is still on its layer, so the tap on its close tab did not get through, and no item
    // popup among its children means the guard's entry did not react either.
    EXPECT_EQ(menu->getParent(), layer);
    for (eng::Node* child : menu->getChildren())
        EXPECT_EQ(dynamic_cast<MenuPopupItemLayer*>(child), nullptr);
    EXPECT_TRUE(effectNames().empty());
}

TEST_F(ReservationPopupTest, TheCloseButtonClosesOnceWithItsSound)
{
    open();
    eng::ui::Button* close = buttonOf(panel(), MenuPopupReservationLayer::kCloseTag);
    tap(close);
    // The button goes off with the first tap, so a second one during the closing frames cannot
    // close the popup or play the sound again.
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(popup->getTextField()->isEditing()) << "the keyboard goes with the popup";
    frames(10);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(effectNames(), std::vector<std::string>{"se_btn_close.mp3"});
}

} // namespace
