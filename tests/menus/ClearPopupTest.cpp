/*
 * Opens the popup for each occasion flag, reads its two texts by tag and taps its buttons, then
 * checks the posts recorded by the host and the game mode left behind. Both tests set the
 * ClearPopup mode first, so finding FreePlay afterwards shows that the tap changed it. The post
 * button takes the popup away at once, while the close button lets it fade over some frames.
 */
#include "MenuFixture.h"
#include "menus/PopupClearLayer.h"
#include "state/Progress.h"
#include "widgets/EventLabel.h"

namespace {

class ClearPopupTest : public fixture::MenuTest {
protected:
    static std::string shownText(PopupClearLayer* popup, int tag)
    {
        auto* label = dynamic_cast<EventLabel*>(popup->getWindow()->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ClearPopupTest, EachOccasionHasItsTextsAndPostsAsItsKind)
{
    struct Case {
        int flag;
        const char* upper;
        const char* lower;
        int kind;
    };
    const Case cases[] = {
        {1, "T:txt_pop_st_clear", "T:txt_pop_st_clear_tw", 1},
        {2, "T:txt_pop_tu_clear", "T:txt_pop_tu_clear_tw", 2},
        {3, "T:txt_pop_gm_clear", "T:txt_pop_gm_clear_tw", 3},
        {7, "", "", 0},
    };
    for (const Case& c : cases) {
        progress().setGameMode(GameMode::ClearPopup);
        auto* popup = open(PopupClearLayer::create(c.flag));
        EXPECT_EQ(shownText(popup, PopupClearLayer::kUpperTextTag), c.upper) << c.flag;
        EXPECT_EQ(shownText(popup, PopupClearLayer::kLowerTextTag), c.lower) << c.flag;
        // The host keeps its posts from round to round, so they are cleared to make posts[0] the
        // one of this round.
        host->posts.clear();
        tap(buttonOf(popup->getWindow(), PopupClearLayer::kPostButtonTag));
        ASSERT_EQ(host->posts.size(), 1u) << c.flag;
        EXPECT_EQ(host->posts[0].kind, c.kind);
        EXPECT_EQ(host->posts[0].first, 0);
        EXPECT_EQ(popup->getParent(), nullptr) << "the popup goes at once, before any answer";
        EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    }
}

TEST_F(ClearPopupTest, TheCloseButtonFadesThePopupAndReturnsToFreePlay)
{
    progress().setGameMode(GameMode::ClearPopup);
    auto* popup = open(PopupClearLayer::create(PopupClearLayer::kStageClear));
    tap(buttonOf(popup->getWindow(), PopupClearLayer::kCloseButtonTag));
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    EXPECT_TRUE(host->posts.empty());
    EXPECT_NE(popup->getParent(), nullptr) << "still fading";
    frames(10);
    EXPECT_EQ(popup->getParent(), nullptr);
}

} // namespace
