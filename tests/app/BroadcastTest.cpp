/*
 * Checks that the GameBroadcasts calls reach custom event listeners under fixed names, and that
 * GameManager's screen helpers follow the director's design resolution. Both tests work on the one
 * shared Director, so the first takes its listeners off again, and the second sets the resolution
 * itself before it reads a result.
 */
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "widgets/GameBroadcasts.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManagerBroadcasts, EachSendsItsEventAtOnce)
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    std::vector<std::string> heard;
    std::vector<eng::EventListenerCustom*> listeners;
    for (const char* name : {"W115IQKKAA", "WSMOF894AA", "WSMOSW94AA", "WSMOF894A9", "S566QKK055"}) {
        listeners.push_back(dispatcher->addCustomEventListener(name, [&heard](eng::EventCustom* event) {
            std::string note = event->getEventName();
            // Only goHomeArea is expected to carry a bool; an event without one is noted by its
            // bare name.
            if (event->getPayload().getKind() == eng::EventPayload::Kind::BOOL) {
                note += event->getPayload().getBool() ? " true" : " false";
            }
            heard.push_back(note);
        }));
    }
    GameBroadcasts::goHomeArea(true);
    GameBroadcasts::goHomeArea(false);
    GameBroadcasts::updateArea();
    GameBroadcasts::finishArea();
    GameBroadcasts::updateFortBg();
    GameBroadcasts::resetButton();
    // No frame is drawn between the calls and this comparison, so an event queued for later would
    // be missing here, and one sent twice would show as an extra entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"W115IQKKAA true", "W115IQKKAA false", "WSMOF894AA", "WSMOSW94AA",
                                               "WSMOF894A9", "S566QKK055"}));
    // The callbacks hold a reference to the local `heard`, which dies with this test.
    for (auto* listener : listeners)
        dispatcher->removeEventListener(listener);
}

TEST(GameManagerScreen, TallScreenCentreAndCover)
{
    auto* director = eng::Director::getInstance();
    director->setDesignResolutionSize(640, 1136);
    EXPECT_TRUE(GameManager::is4inch());
    // (716 - 188) * 0.5 is 264, and 716 - 264 puts the centre at y 452.
    EXPECT_EQ(GameManager::centerArea(), eng::Vec2(320, 716 - (716 - 188) * 0.5f));
    director->setDesignResolutionSize(640, 960);
    EXPECT_FALSE(GameManager::is4inch());

    auto* cover = GameManager::makeBlackSprite();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getPosition(), eng::Vec2(320, 480));
    EXPECT_EQ(cover->getContentSize().width, 640);
    EXPECT_EQ(cover->getContentSize().height, 960);
    EXPECT_EQ(cover->getColor(), eng::Color3B(0, 0, 0));

    const auto font = GameManager::getFontConfig(32);
    EXPECT_EQ(font.fontFilePath, "fonts/FGRetroGothic.ttf");
    EXPECT_EQ(font.fontSize, 32);
    EXPECT_EQ(font.outlineSize, 0);
}

} // namespace
