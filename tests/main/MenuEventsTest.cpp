// The main scene's side of the menus: the button bar's requests open them in the
// menu container, and a finished stage story's clear popup leads back to free play.

#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "menus/MenuAreaLayer.h"
#include "menus/MenuStoryLayer.h"
#include "menus/PopupClearLayer.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

namespace {

class MenuEventsTest : public fixture::MainSceneTest {
protected:
    // Looks at direct children only and returns the first whose dynamic type is T or derived from
    // it, or null when none matches.
    template <class T> T* childOf(eng::Node* parent)
    {
        for (eng::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(MenuEventsTest, TheButtonBarsRequestsOpenTheMenusInTheContainer)
{
    MainGameScene* main = startScene();
    ASSERT_NE(main, nullptr);
    frames(1);
    eng::Node* container = main->getChildByTag(MainGameScene::kMenuContainerTag);
    ASSERT_NE(container, nullptr);
    broadcast(events::kOpenAreaMenu);
    EXPECT_NE(childOf<MenuAreaLayer>(container), nullptr);
    broadcast(events::kCloseAll);
    // Thirty frames are half a second of virtual time, so the menu need not be gone as soon as the
    // broadcast returns.
    frames(30);
    EXPECT_EQ(container->getChildrenCount(), 0u);
    broadcast(events::kOpenStoryMenu);
    EXPECT_NE(childOf<MenuStoryLayer>(container), nullptr);
}

TEST_F(MenuEventsTest, AStageStorysClearPopupLeadsBackToFreePlay)
{
    // This replaces the area 1 game written by SetUp. It has to happen before startScene, since
    // the story mode is expected after a single frame of the running scene.
    writeStartedGame(2);
    progress().setAreaEventFlag(2, false); // the story of area 2 is due
    MainGameScene* main = startScene();
    ASSERT_NE(main, nullptr);
    frames(1);
    EXPECT_EQ(progress().getGameMode(), GameMode::StageStory);
    broadcast(story::kTalkFinished, std::string("txt_stage02"));
    frames(40);
    EXPECT_EQ(progress().getGameMode(), GameMode::ClearPopup);
    PopupClearLayer* popup = childOf<PopupClearLayer>(main);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getClearFlag(), PopupClearLayer::kStageClear);

    auto* close = dynamic_cast<eng::ui::Button*>(popup->getWindow()->getChildByTag(PopupClearLayer::kCloseButtonTag));
    ASSERT_NE(close, nullptr);
    // The middle of the button is taken in its own coordinates and turned into world space, so the
    // touch hits it wherever the popup window stands.
    const eng::Vec2 at =
        close->convertToWorldSpace({close->getContentSize().width / 2, close->getContentSize().height / 2});
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Both phases carry touch id 1 and the same point, which makes them one tap. The popup then
    // has 20 frames, a third of a second, to hand back free play and leave the main layer.
    dispatcher->dispatchTouch(eng::TouchPhase::Began, 1, at);
    frames(1);
    dispatcher->dispatchTouch(eng::TouchPhase::Ended, 1, at);
    frames(20);
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    EXPECT_EQ(childOf<PopupClearLayer>(main), nullptr);
}

} // namespace
