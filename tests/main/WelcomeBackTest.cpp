#include "main/WelcomeBack.h"

#include "MainSceneFixture.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/scene/Label.h"
#include "state/GameSettings.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "support/Touches.h"
#include "widgets/SummaryPopup.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using eng::Value;
using fixture::MainSceneTest;
using Rows = std::vector<std::pair<std::string, std::string>>;

constexpr long long kMinute = 60000;

eng::Node* findTagged(eng::Node* node, int tag)
{
    for (eng::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (eng::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

class WelcomeBackTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_other.plist");
        eng::platform::PlayerSettings::current().others.erase(GameSettings::kWelcomeBackKey);
        // Raids an hour apart, one throw each taking a tenth of the peace.
        changeGameTable([](eng::ValueMap& game) {
            game["time_enemy_back_attack"] = Value("60-60");
            game["time_enemy_dis"] = Value("1-1");
            game["time_enemy_attack"] = Value("0-0");
            game["time_enemy_dam"] = Value(10.0);
        });
        scene = startScene();
        ASSERT_NE(scene, nullptr);
        frames(2);
    }
    void TearDown() override
    {
        eng::platform::PlayerSettings::current().others.erase(GameSettings::kWelcomeBackKey);
        MainSceneTest::TearDown();
    }

    // The game goes to the background and comes back `ms` later.
    void awayFor(long long ms)
    {
        advanceMs(ms);
        progress().onWillEnterForeground();
    }
    std::vector<SummaryPopup*> popups() const
    {
        std::vector<SummaryPopup*> found;
        for (eng::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<SummaryPopup*>(child); popup && !popup->isClosing()) found.push_back(popup);
        return found;
    }
    // The rows as they read, caption and value.
    static Rows rowsOf(SummaryPopup* popup)
    {
        Rows rows;
        eng::Node* window = popup->getWindow();
        for (int tag = SummaryPopup::kFirstRowTag;; tag += 2) {
            auto* caption = dynamic_cast<eng::Label*>(findTagged(window, tag));
            auto* value = dynamic_cast<eng::Label*>(findTagged(window, tag + 1));
            if (!caption || !value) return rows;
            rows.emplace_back(caption->getString(), value->getString());
        }
    }
    static void tapNode(eng::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const eng::Size size = node->getContentSize();
        fixture::tapOverFrames(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    MainGameScene* scene = nullptr;
};

TEST_F(WelcomeBackTest, TheFiguresOfAnAbsenceWithRaidsAndGuardCharges)
{
    // Area 1 at level 1 makes 2 peace a second, a tenth of it while away: 0.2.
    ASSERT_DOUBLE_EQ(productionRules().getCalcSecCountBack(), 0.2);
    inventory().setItemUse(ItemKind::Guard, 2);
    progress().setPeaceCount(1000.0);
    progress().setPeaceTime(clock->nowMs());
    // Three and a half hours: raids at one, two and three hours; the guard stops two,
    // the third takes a tenth of the 1,000 + 3 h × 0.2 = 3,160 peace then held.
    awayFor(210 * kMinute);
    frames(1);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(rowsOf(shown[0]), (Rows{{"るすにしていた時間", "3時間30分"},
                                      {"ふえたピース", "+2,520"},
                                      {"オオカミがきた回数", "3回"},
                                      {"王子のガードでふせいだ", "2回"},
                                      {"のこりのガード", "0回分"},
                                      {"オオカミにとられたピース", "-316"}}));
    EXPECT_NEAR(progress().getPeaceCount(), 1000.0 + 2520.0 - 316.0, 0.01) << "and a frame of play";
    EXPECT_EQ(playStatistics().getEnemyProtect(), 2);

    frames(10); // grown to its size
    tapNode(shown[0]->getWindow()->getChildByTag(SummaryPopup::kOkButtonTag));
    frames(20);
    EXPECT_TRUE(popups().empty()) << "the button closes it";
}

TEST_F(WelcomeBackTest, OneReturnShowsOneSummaryHoweverOftenItIsCounted)
{
    progress().setGameFlag(5, 1); // after the clear no raids come: the absence only produces
    // Back to the background and again to the front before a frame ran: one settlement.
    awayFor(60 * kMinute);
    progress().onWillEnterBackground();
    awayFor(1000);
    frames(1);
    ASSERT_EQ(popups().size(), 1u);

    // Another return while it shows, and a frame gap that counts as time away: both
    // are told in the popup already open.
    awayFor(20 * kMinute);
    frames(1);
    advanceMs(15 * kMinute);
    frames(2);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(rowsOf(shown[0]).front(), (std::pair<std::string, std::string>{"るすにしていた時間", "1時間35分"}));
}

TEST_F(WelcomeBackTest, ItWaitsForTheTutorialToEndAndShortOrSwitchedOffAbsencesSayNothing)
{
    progress().setGameFlag(5, 1);
    progress().setGameMode(GameMode::Tutorial2);
    awayFor(3 * 60 * kMinute);
    frames(30);
    EXPECT_TRUE(popups().empty()) << "never during a tutorial";
    EXPECT_TRUE(scene->getWelcomeBack().isWaiting());
    progress().setGameMode(GameMode::FreePlay);
    frames(1);
    EXPECT_EQ(popups().size(), 1u) << "it opens once free play is back";
    popups()[0]->close();
    frames(20);

    awayFor(9 * kMinute);
    frames(2);
    EXPECT_TRUE(popups().empty()) << "nine minutes are not worth a popup";

    eng::platform::PlayerSettings::current().setFlag(GameSettings::kWelcomeBackKey, false);
    awayFor(3 * 60 * kMinute);
    frames(2);
    EXPECT_TRUE(popups().empty()) << "the player's choice turns it off";
    EXPECT_FALSE(scene->getWelcomeBack().isWaiting());
}

} // namespace
