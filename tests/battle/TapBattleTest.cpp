// The tap battle from its first popup to its result: the damage of each tap, the
// peace spent, one finger at a time, the countdown, and what the result shows and
// does when it is confirmed.

#include "BattleFixture.h"
#include "engine/scene/Label.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/GameEvents.h"
#include "widgets/NumberSprite.h"
#include "widgets/PeopleSprite.h"

#include <string>
#include <vector>

namespace {

using fixture::BattleTest;

// Drives the real game scene through a whole battle: a broadcast opens the battle layer, taps on
// popup buttons start the countdown, and stepped frames let it run until the result layer takes
// its place. The checks read the shared game state (progress, raid state, statistics, ad
// counters), the labels on screen and the analytics events the host recorded. That state outlives
// a single battle, so the order matters: values a restart should find are set before start(), and
// values that would be changed on the way are set just before the step that uses them.
const eng::Vec2 kOnTheField(320.f, 300.f);

class TapBattleTest : public BattleTest {
protected:
    // Null when the popup is gone or has no child called "button"; openCountdown uses that to give
    // up instead of tapping nothing.
    static eng::ui::Button* popupButton(BattleLayer& battle)
    {
        eng::Node* popup = battle.getPopupLayer()->getChildByTag(BattleLayer::kPopupTag);
        return popup ? popup->getChildByName<eng::ui::Button*>("button") : nullptr;
    }

    // Opens the battle and goes through both popups and the cut-in; the countdown
    // starts with `peace` in battle.
    BattleLayer* openCountdown(double peace)
    {
        broadcast(events::kStartBattle);
        BattleLayer* battle = find<BattleLayer>();
        if (!battle) return nullptr;
        frames(20);
        // A missing first button is not reported here; the lookup after the cut-in decides whether
        // the helper fails.
        if (eng::ui::Button* start = popupButton(*battle)) tapNode(*start);
        frames(3 * 60); // the popup goes and the cut-in slides in
        eng::ui::Button* go = popupButton(*battle);
        if (!go) return nullptr;
        // Set this late because peace is produced while frames pass: set before the popups, the
        // amount taken into battle would no longer be exactly `peace`.
        progress().setPeaceCount(peace);
        tapNode(*go);
        return battle->isTapping() ? battle : nullptr;
    }

    // The text of each damage number still attached to the battle container, in child order.
    // Numbers already removed are not found, so ask soon after the taps.
    [[nodiscard]] std::vector<std::string> damageNumbers() const
    {
        std::vector<std::string> out;
        for (eng::Node* child : scene->getChildByTag(MainGameScene::kBattleContainerTag)->getChildren())
            if (auto* number = dynamic_cast<NumberSprite*>(child)) out.push_back(number->getLabel()->getString());
        return out;
    }

    // A missing label reads "(none)", so a comparison fails with a readable text instead of a null
    // access.
    static std::string textOf(const ResultLayer& result, const char* name)
    {
        auto* label = result.getPopup()->getChildByName<eng::Label*>(name);
        return label ? label->getString() : "(none)";
    }

    // What the integer file holds for `key` once every save has reached the disk;
    // -1 when it holds nothing.
    [[nodiscard]] int intOnDisk(const char* key) const
    {
        StorageManager::getInstance()->flush();
        // Reads the file itself rather than the values in memory, which would match even if
        // nothing had been written.
        const auto onDisk = eng::plist::readFile(saves + StorageManager::kIntFile);
        const auto found = onDisk.find(key);
        return found == onDisk.end() ? -1 : found->second.asInt();
    }

    // The button is used unchecked, so the result must have its popup, and must be in the running
    // scene for the tap to reach it.
    void confirm(ResultLayer& result) { tapNode(*result.getPopup()->getChildByTag(ResultLayer::kButtonTag)); }
};

// A tap deals a tenth of the peace in battle: 1000 / 10 = 100, so ten taps take the 1000 of the
// fort to exactly 0. Taps eleven and twelve leave it at 0 but still count and still show 100.
TEST_F(TapBattleTest, TenTapsTakeTheFortDownByThePeaceAndMoreTapsStillShowTheirDamage)
{
    start();
    progress().setAreaFortHp(1000.0);
    BattleLayer* battle = openCountdown(1000.0);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(progress().getGameMode(), GameMode::Battle);
    EXPECT_EQ(playStatistics().getAttackCount(), 1);
    for (int i = 0; i < 12; ++i) {
        tap(kOnTheField + eng::Vec2(static_cast<float>(i * 10), 0.f));
        frames(1);
        if (i == 9) {
            EXPECT_EQ(progress().getAreaFortHp(), 0.0) << "exactly down to 0";
        }
    }
    EXPECT_EQ(progress().getAreaFortHp(), 0.0);
    EXPECT_EQ(damageNumbers(), std::vector<std::string>(12, "100"));

    // Seven seconds leave room for the six seconds of tapping and the change to the result.
    ASSERT_TRUE(framesUntil([&] { return find<ResultLayer>() != nullptr; }, 7.0));
    EXPECT_EQ(find<BattleLayer>(), nullptr);
    EXPECT_LT(progress().getPeaceCount(), 30.0)
        << "the peace in battle is spent (a few seconds of production are left)";
    EXPECT_EQ(raidState().getAttackTapCount(), 12);
    EXPECT_EQ(playStatistics().getTapCount(), 12) << "the run counts the taps on the fort too";
    EXPECT_EQ(progress().getGameMode(), GameMode::BattleResult) << "a fallen fort waits for its confirmation";

    const ResultLayer& result = *find<ResultLayer>();
    EXPECT_EQ(textOf(result, "result_peace"), "1,000");
    EXPECT_EQ(textOf(result, "result_taps"), "12回");
    // Damage dealt, not fort strength lost: 12 × 100 = 1,200 although the fort only had 1,000.
    EXPECT_EQ(textOf(result, "result_damage"), "1,200");
    EXPECT_EQ(textOf(result, "result_fort"), "T:txt_pa_fort_m1");
    EXPECT_EQ(result.getPopup()->getChildByTag<eng::ui::Button*>(ResultLayer::kButtonTag)->getTitleText(),
              "T:txt_pa_return_btn2");
}

TEST_F(TapBattleTest, ABattleWithoutTapsStillSpendsThePeaceExceptInAReplay)
{
    // Stored mode 1 is free play, 13 the replay.
    for (const int mode : {1, 13}) {
        SCOPED_TRACE(mode);
        writeStartedGame();
        start();
        // The mode held before the battle decides whether peace is spent, and it is the mode
        // expected again once the fort has survived.
        progress().setGameMode(gameModeFromStored(mode));
        ASSERT_NE(openCountdown(500.0), nullptr);
        ASSERT_TRUE(framesUntil([&] { return find<ResultLayer>() != nullptr; }, 7.0));
        // Production goes on during the battle, so neither case can be compared exactly: spent
        // peace leaves a small remainder, kept peace may have grown past 500.
        if (mode == 1)
            EXPECT_LT(progress().getPeaceCount(), 30.0);
        else
            EXPECT_GE(progress().getPeaceCount(), 500.0);
        EXPECT_EQ(textOf(*find<ResultLayer>(), "result_damage"), "0");
        EXPECT_EQ(progress().getAreaFortHp(), gameData().getAreaFortHpMax(1));
        EXPECT_EQ(toStored(progress().getGameMode()), mode == 1 ? 1 : 13) << "a standing fort goes back to free play";
        // Drops what the battle itself reported, leaving only the event of the confirmation to
        // compare.
        host->events.clear();
        confirm(*find<ResultLayer>());
        EXPECT_EQ(find<ResultLayer>(), nullptr);
        // Area 1, no taps: the result's analytics row 35 + 2.
        EXPECT_EQ(host->events, std::vector<int>{37});
        EXPECT_EQ(adCounters().getReqAdInter(), 7);
        eng::Director::getInstance()->reset();
    }
}

TEST_F(TapBattleTest, ASecondFingerCountsForNothingWhileTheFirstIsDownAndTheFortCounts)
{
    start();
    BattleLayer* battle = openCountdown(100.0);
    ASSERT_NE(battle, nullptr);
    // Finger 0 holds the field and makes the first tap; fingers 1 and 2 are ignored until it
    // lifts. Finger 3 then makes the second.
    touch(eng::TouchPhase::Began, 0, kOnTheField);
    touch(eng::TouchPhase::Began, 1, kOnTheField + eng::Vec2(50.f, 0.f));
    touch(eng::TouchPhase::Ended, 1, kOnTheField + eng::Vec2(50.f, 0.f));
    touch(eng::TouchPhase::Began, 2, kOnTheField + eng::Vec2(80.f, 0.f));
    EXPECT_EQ(battle->getTaps(), 1) << "lifting the second finger does not free the field";
    touch(eng::TouchPhase::Ended, 2, kOnTheField);
    touch(eng::TouchPhase::Ended, 0, kOnTheField);
    tap(kOnTheField, 3);
    EXPECT_EQ(battle->getTaps(), 2);
    // A tap on the fort above the dark field strikes it too.
    tap({320.f, 900.f}, 4);
    EXPECT_EQ(battle->getTaps(), 3);
}

TEST_F(TapBattleTest, WithNoPeaceATapShowsItsZeroDamageWithDecimals)
{
    start();
    // Having no peace does not keep the battle from starting. The damage is 0 / 10, written
    // "0.00", while the 100 of a larger battle has no decimals.
    ASSERT_NE(openCountdown(0.0), nullptr);
    tap(kOnTheField);
    EXPECT_EQ(damageNumbers(), std::vector<std::string>{"0.00"});
}

TEST_F(TapBattleTest, TheCountdownReadsSevenFirstAndOneLastAndTappingLastsSixSeconds)
{
    start();
    BattleLayer* battle = openCountdown(100.0);
    ASSERT_NE(battle, nullptr);
    std::vector<std::string> shown{std::string(battle->getTimeLabel()->getString())};
    int tappingFrames = 0;
    // The layer is looked up again before each use because a frame may remove it and leave
    // `battle` dangling. The limit of 1000 ends the loop if the battle never does.
    while (find<BattleLayer>() && tappingFrames < 1000) {
        tappingFrames += battle->isTapping() ? 1 : 0;
        frames(1);
        if (find<BattleLayer>() && shown.back() != battle->getTimeLabel()->getString())
            shown.push_back(battle->getTimeLabel()->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1"}));
    // Six seconds at 60 frames each, give or take one frame at the edges.
    EXPECT_NEAR(tappingFrames, 360, 1);
}

TEST_F(TapBattleTest, ClosingTheFirstPopupEndsTheBattleBeforeItStarts)
{
    start();
    broadcast(events::kStartBattle);
    BattleLayer* battle = find<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    frames(20);
    auto* close =
        battle->getPopupLayer()->getChildByTag(BattleLayer::kPopupTag)->getChildByName<eng::ui::Button*>("close");
    ASSERT_NE(close, nullptr);
    tapNode(*close);
    EXPECT_EQ(adCounters().getReqAdInter(), 4);
    frames(10);
    EXPECT_EQ(find<BattleLayer>(), nullptr);
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    // An attack is counted by the time the countdown runs, so backing out at the first popup
    // leaves none.
    EXPECT_EQ(playStatistics().getAttackCount(), 0);
}

TEST_F(TapBattleTest, TheFortLineFollowsWhatIsLeftOfTheFort)
{
    start();
    const double full = gameData().getAreaFortHpMax(1);
    // Above half the line is m3, from exactly half downwards m2, and m1 only at 0: a fort with 1.0
    // left is still standing.
    const std::pair<double, const char*> cases[] = {{full * 0.51, "T:txt_pa_fort_m3"},
                                                    {full * 0.50, "T:txt_pa_fort_m2"},
                                                    {1.0, "T:txt_pa_fort_m2"},
                                                    {0.0, "T:txt_pa_fort_m1"}};
    for (auto [hp, line] : cases) {
        // Set before the result is created, which is when the line is chosen; the layer is never
        // added to the scene.
        progress().setAreaFortHp(hp);
        ResultLayer* result = ResultLayer::create();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(textOf(*result, "result_fort"), line) << hp;
    }
}

TEST_F(TapBattleTest, AFallenFortNotYetConfirmedIsShownAgainAfterARestart)
{
    // The state a closed game would have left behind, in place before start() so that the launch
    // finds it.
    progress().setGameMode(GameMode::BattleResult);
    progress().setAreaFortHp(0.0);
    raidState().setAttackInPeace(2500.0);
    raidState().setAttackTapCount(9);
    start();
    ResultLayer* result = find<ResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(progress().getGameMode(), GameMode::BattleResult);
    EXPECT_EQ(textOf(*result, "result_taps"), "9回");
    // 2500 / 10 = 250 a tap, times 9 taps.
    EXPECT_EQ(textOf(*result, "result_damage"), "2,250");
    // Cheering: three people and the princess.
    int people = 0;
    for (eng::Node* child : result->getChildren())
        people += child->getName() == PeopleSprite::kName;
    EXPECT_EQ(people, 3);
}

TEST_F(TapBattleTest, ABattleCutOffAfterItsFortFellShowsItsResultAfterARestart)
{
    struct Case {
        double fortHp;
        bool resultShown;
        int modeAfter;
    };
    // With the fort at 0 the interrupted battle resumes as a waiting result (mode 4); with 100
    // left it is dropped and the game returns to free play (mode 1).
    for (Case c : {Case{0.0, true, 4}, Case{100.0, false, 1}}) {
        SCOPED_TRACE(c.fortHp);
        writeStartedGame(2);
        progress().setGameMode(GameMode::Battle);
        progress().setAreaFortHp(c.fortHp);
        raidState().setAttackInPeace(2500.0);
        raidState().setAttackTapCount(9);
        start();
        EXPECT_EQ(find<ResultLayer>() != nullptr, c.resultShown);
        EXPECT_EQ(toStored(progress().getGameMode()), c.modeAfter);
    }
}

TEST_F(TapBattleTest, ConfirmingAFallenFortClearsTheAreaAndMovesOn)
{
    struct Case {
        int area;
        int mode;
        int nextArea;
        bool told; // "W968D5KKAA" outside free play
    };
    // Mode 4 is a result awaiting confirmation: it clears the area and moves on, except from area
    // 13, which is the last. Mode 7 stays in its area, leaves it uncleared and broadcasts the end
    // of the battle instead.
    const Case cases[] = {{1, 4, 2, false}, {12, 4, 13, false}, {13, 4, 13, false}, {3, 7, 3, false}};
    for (Case c : cases) {
        SCOPED_TRACE(c.area * 100 + c.mode);
        writeStartedGame(c.area);
        start();
        hear(events::kBattleFinished);
        heard.clear();
        progress().setAreaFortHp(0.0);
        raidState().setAttackTapCount(5);
        progress().setGameMode(gameModeFromStored(c.mode));
        auto* result = ResultLayer::create();
        ASSERT_NE(result, nullptr);
        // Unlike a result that is only read, this one gets tapped and so has to be in the scene.
        scene->addChild(result);
        host->events.clear();
        confirm(*result);
        EXPECT_EQ(progress().getNowAreaNumber(), c.nextArea);
        EXPECT_EQ(progress().isAreaClear(c.area), c.mode == 4);
        EXPECT_EQ(heardCount(events::kBattleFinished), c.mode == 4 ? 0 : 1);
        if (c.nextArea != c.area) {
            EXPECT_EQ(progress().getAreaFortHp(), gameData().getAreaFortHpMax(c.nextArea));
            // The new area's story starts: a stage story, or the ending in the last area.
            EXPECT_EQ(progress().getGameMode(), c.nextArea == 13 ? GameMode::EndingStory : GameMode::StageStory);
        }
        // Five rows per area starting at 35, with no offset when taps were made: area 1 gives 35,
        // area 3 gives 45, area 12 gives 90.
        EXPECT_EQ(host->events, std::vector<int>{(c.area - 1) * 5 + 35});
        // On disk at once: a game killed now resumes in the new area.
        EXPECT_EQ(intOnDisk(savekeys::kNowAreaNumber), c.nextArea);
        EXPECT_EQ(intOnDisk(savekeys::kGameMode), toStored(progress().getGameMode()));
        eng::Director::getInstance()->reset();
    }
}

} // namespace
