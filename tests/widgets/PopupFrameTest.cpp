// The popup frame: its cover under the window, a window even without its picture,
// and the close-all event heard while the popup lives and not after.
#include "widgets/PopupFrame.h"

#include "WidgetScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/FrameSteps.h"
#include "widgets/GameEvents.h"
#include "widgets/ModalLayer.h"

#include <gtest/gtest.h>

namespace {

class TestPopup : public PopupFrame {
public:
    using PopupFrame::init;
    bool init(const Cover& cover, const std::string& file)
    {
        if (!initFrame(cover)) return false;
        window = addWindow(file, 7);
        closeOnCloseAll([this] { ++closes; });
        return true;
    }
    using PopupFrame::ignoreCloseAll;

    eng::Sprite* window = nullptr;
    int closes = 0;
};

class PopupFrameTest : public fixture::WidgetSceneTest {
protected:
    TestPopup* open(const PopupFrame::Cover& cover, const std::string& file = "Images/no/such.png")
    {
        auto* popup = create_func<TestPopup>::create(cover, file);
        scene->addChild(popup);
        return popup;
    }
    void closeAll() { director->getEventDispatcher()->dispatchCustomEvent(events::kCloseAll); }
};

TEST_F(PopupFrameTest, AMissingPictureGivesAnEmptyWindowCentredAboveTheCover)
{
    TestPopup* popup = open({});
    ASSERT_NE(popup->window, nullptr);
    EXPECT_EQ(popup->window->getPosition(), eng::Vec2(320.f, 568.f));
    EXPECT_EQ(popup->getChildByTag(7), popup->window);
    EXPECT_TRUE(popup->window->isCascadeOpacityEnabled());
    ASSERT_NE(popup->getCover(), nullptr);
    EXPECT_EQ(popup->getChildren().front(), popup->getCover()) << "the cover lies under the window";
}

TEST_F(PopupFrameTest, TheCoverIsPlacedDimmedAndFadedAsAsked)
{
    TestPopup* fading = open({});
    EXPECT_EQ(fading->getCover()->getDisplayedOpacity(), 0);
    fixture::runSeconds(0.35);
    EXPECT_EQ(fading->getCover()->getCover()->getDisplayedOpacity(), 128);

    TestPopup* lowered = open({.offset = {0.f, -420.f}, .alpha = 255, .fadeInSeconds = 0.f});
    EXPECT_EQ(lowered->getCover()->getCover()->getDisplayedOpacity(), 255);
    EXPECT_EQ(lowered->getCover()->getCover()->getPosition(), eng::Vec2(320.f, 148.f));
}

TEST_F(PopupFrameTest, CloseAllIsHeardUntilIgnoredOrThePopupIsGone)
{
    TestPopup* popup = open({});
    TestPopup* other = open({});
    closeAll();
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(other->closes, 1);

    popup->ignoreCloseAll();
    other->removeFromParent();
    eng::AutoreleasePool::current().drain();
    closeAll(); // must not reach the removed popup
    EXPECT_EQ(popup->closes, 1);
}

} // namespace
