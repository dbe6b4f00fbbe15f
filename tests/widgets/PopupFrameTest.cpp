// The popup frame: its cover under the window, a window even without its picture,
// a window that stands clear of a talk's band, and the close-all event heard while
// the popup lives and not after.
#include "widgets/PopupFrame.h"

#include "support/WidgetScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/FrameSteps.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/ModalLayer.h"
#include "widgets/TalkBand.h"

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

TEST_F(PopupFrameTest, APopupStandsClearOfTheBandATalkWindowKeeps)
{
    const int owner = 0;
    struct Case {
        float height;   // of the screen
        eng::Rect band; // the talk window's
        bool moves;
    };
    // The story window at the top of each screen (full size on the tall one, 0.8 on
    // the short one), at the bottom of the short one, and a band the popup is clear of.
    const Case cases[] = {{1136.f, {10.f, 810.f, 620.f, 310.f}, true},
                          {960.f, {72.f, 708.f, 496.f, 248.f}, true},
                          {960.f, {72.f, 4.f, 496.f, 248.f}, true},
                          {1136.f, {10.f, 1100.f, 620.f, 30.f}, false}};
    for (const Case& c : cases) {
        director->setDesignResolutionSize(640, c.height);
        talk_band::keep(&owner, [band = c.band] { return band; });
        TestPopup* popup = open({}, "Images/other/popup_m.png");
        menu::growIn(*popup->window);
        fixture::runSeconds(0.2);
        const eng::Rect box = popup->window->getBoundingBox();
        EXPECT_FALSE(box.intersectsRect(c.band)) << c.height << " " << c.band.getMinY();
        EXPECT_GE(box.getMinY(), 0.f);
        EXPECT_LE(box.getMaxY(), c.height);
        EXPECT_EQ(popup->window->getScale() < 1.f || box.getMidY() != c.height / 2.f, c.moves);
        EXPECT_GT(popup->window->getScale(), 0.85f) << "shrunk only as far as it must";
        // A finger aimed at a spot of the centred popup finds it on the placed one.
        const eng::Vec2 centre(320.f, c.height / 2.f);
        const eng::Vec2 spot = talk_band::pointOnPlacedPopup(centre + eng::Vec2(-34.f, -260.f), centre, {600.f, 760.f});
        const eng::Vec2 onWindow = popup->window->convertToWorldSpace({300.f - 34.f, 380.f - 260.f});
        EXPECT_NEAR(spot.x, onWindow.x, 0.5f);
        EXPECT_NEAR(spot.y, onWindow.y, 0.5f);
        popup->removeFromParent();
    }
    talk_band::release(&owner);
    EXPECT_FALSE(talk_band::current()) << "the band goes with its keeper";
    EXPECT_EQ(open({})->window->getPosition(), eng::Vec2(320.f, 568.f));
}

} // namespace
