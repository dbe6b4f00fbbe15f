/*
 * Grants rare catches and works the popup that a first catch opens, checking the find counts, the
 * peace paid out and what reaches the native host. A recording host stands behind the native link
 * during each test and logs events, ad calls and posts. Popups are added to a plain layer, so the
 * tests look through its children to see whether one is open.
 */
#include "FieldFixture.h"
#include "engine/ui/Button.h"
#include "field/PopupRareFound.h"
#include "field/RareCatchReward.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Adds posts to what the recording host keeps. The message text is dropped; the image path and the
// two numbers are stored.
class PostingHost : public fixture::RecordingHost {
public:
    void launchTwitter(const std::string&, const std::string& image, int first, int kind) override
    {
        posts.push_back({image, first, kind});
    }
    struct Post {
        std::string image;
        int first;
        int kind;
    };
    std::vector<Post> posts;
};

class RareRewardTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        host = std::make_shared<PostingHost>();
        // The link and the test share the host, so its logs can still be read through the
        // fixture's own pointer. TearDown clears the link before the base class takes the scene
        // down.
        NativeLink::setHost(host);
        layer = eng::Layer::create();
        scene->addChild(layer);
    }
    void TearDown() override
    {
        NativeLink::setHost(nullptr);
        FieldTest::TearDown();
    }
    // Gives the first popup among the layer's children, or nullptr when there is none, which is
    // how tests see that one has closed.
    PopupRareFound* findPopup() const
    {
        for (eng::Node* child : layer->getChildren())
            if (auto* found = dynamic_cast<PopupRareFound*>(child)) return found;
        return nullptr;
    }

    std::shared_ptr<PostingHost> host;
    eng::Node* layer = nullptr;
};

TEST_F(RareRewardTest, TheFirstCatchOpensThePopupLaterOnesCountUpTo9999AndAllGivePeace)
{
    progress().setPeaceCount(0);
    // The lifetime total may not start at zero, so later checks add to this value.
    const double total = progress().getPeaceTotal();
    RareCatchReward::grant(1, *layer); // rare n gives 1000 n in the test tables
    ASSERT_NE(findPopup(), nullptr);
    EXPECT_EQ(findPopup()->getRareNumber(), 1);
    EXPECT_EQ(rareProgress().getRareFind(1), 1);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000);
    EXPECT_EQ(host->events, std::vector<int>{25}); // the very first rare of the game

    RareCatchReward::grant(1, *layer);
    EXPECT_EQ(rareProgress().getRareFind(1), 2);
    // A count above zero means rare 3 has been found before, so no popup opens for it. The next
    // grant reaches 9999 and the one after leaves it there.
    rareProgress().setRareFind(3, 9998);
    RareCatchReward::grant(3, *layer);
    EXPECT_EQ(rareProgress().getRareFind(3), 9999);
    RareCatchReward::grant(3, *layer); // the 10000th catch still pays
    EXPECT_EQ(rareProgress().getRareFind(3), 9999);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000 + 1000 + 3000 + 3000);
    EXPECT_DOUBLE_EQ(progress().getPeaceTotal(), total + 1000 + 1000 + 3000 + 3000)
        << "catches count into the lifetime total";
    int popups = 0;
    for (eng::Node* child : layer->getChildren())
        popups += dynamic_cast<PopupRareFound*>(child) != nullptr;
    // Four grants, but only the first was a new find, so a single popup is open.
    EXPECT_EQ(popups, 1);

    // Ten short of the cap, a reward of 3000 is cut to the 10 that still fit.
    progress().setPeaceCount(Progress::kPeaceCap - 10);
    RareCatchReward::grant(3, *layer);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), Progress::kPeaceCap);
}

TEST_F(RareRewardTest, ThePostButtonSharesTheCatchAndClosesThePopup)
{
    PopupRareFound* found = PopupRareFound::create(4);
    layer->addChild(found);
    frames(20); // faded in
    EXPECT_EQ(found->getDisplayedOpacity(), 255);

    auto* button = dynamic_cast<eng::ui::Button*>(
        found->getChildByTag(PopupRareFound::kWindowTag)->getChildByTag(PopupRareFound::kPostButtonTag));
    ASSERT_NE(button, nullptr);
    // The size gives the button an area to touch, and (150, 48) below is its middle.
    button->setContentSize({300, 96}); // the test tables ship no pictures
    const eng::Vec2 at = button->convertToWorldSpace({150, 48});
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    events->dispatchTouch(eng::TouchPhase::Began, 1, at);
    events->dispatchTouch(eng::TouchPhase::Ended, 1, at);
    ASSERT_EQ(host->posts.size(), 1u);
    EXPECT_EQ(host->posts[0].first, 4);
    EXPECT_EQ(host->posts[0].kind, 4);
    EXPECT_EQ(host->posts[0].image, "Images/SNS/04.png");

    // The post button has already started the closing, so this call arrives while the popup fades
    // out.
    found->close(); // a second close changes nothing
    frames(25);
    EXPECT_EQ(findPopup(), nullptr);
    EXPECT_TRUE(host->events.empty()) << "only rare 1's popup reports its closing";
}

TEST_F(RareRewardTest, TheBannerAndTheWallStepAsideWhileThePopupIsOpenAndComeBackInFreePlay)
{
    const std::pair<int, bool> cases[] = {{1, true}, {8, false}}; // free play, the raid tutorial
    for (auto [mode, back] : cases) {
        SCOPED_TRACE(mode);
        progress().setGameMode(gameModeFromStored(mode));
        // The host is shared by both cases, so the calls of the first must not count in the
        // second.
        host->adCalls.clear();
        PopupRareFound* found = PopupRareFound::create(4);
        layer->addChild(found);
        EXPECT_EQ(host->adCalls, (std::vector<std::string>{"banner hidden", "wall hidden"}));
        found->close();
        frames(25);
        ASSERT_EQ(findPopup(), nullptr);
        const std::vector<std::string> closed{"banner hidden", "wall hidden", "banner shown", "wall shown"};
        // Compared as a yes or no: free play must give exactly these four calls in this order,
        // while the raid tutorial must give some other list.
        EXPECT_EQ(host->adCalls == closed, back);
    }
}

} // namespace
