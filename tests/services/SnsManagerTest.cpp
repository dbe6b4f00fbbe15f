/*
 * Exercises posting from the offer to the reward. postTwitter hands a text, a picture and two
 * numbers to the host; nativeSocialFinished brings two such numbers back and, on success, sends
 * them to listeners under KEYUSER29 and KEYUSER30; grantPostReward turns a payload of that form
 * into analytics events, an item or a timed amplification. The tests enter this path at each of
 * the three points, so the parts are checked apart. Time comes from the fixture's clock, which the
 * tests move by hand.
 */
#include "services/SnsManager.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GameData.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "support/GameDataFixture.h"
#include "support/HostCallLog.h"

namespace {

using eng::Value;
using eng::ValueMap;

class Posting : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the lines below work on the game state and the clock of that
        // fixture.
        GameDataTest::SetUp();
        progress().setGameMode(GameMode::FreePlay);
        postingTimers().initTwitterTime();
        clock->advance(1); // the bonus of a new game is available from the next second
    }
    static ValueMap result(int first, int kind) { return {{"KEYUSER29", Value(first)}, {"KEYUSER30", Value(kind)}}; }
    fixture::InstalledCallLog recorder;
    std::vector<std::string>& calls() { return recorder.host->calls; }
};

TEST_F(Posting, APostOffersTheGameTextWithThePictureOfItsNumber)
{
    SnsManager::postTwitter(0, SnsManager::ePostStatusMenu);
    SnsManager::postTwitter(7, SnsManager::ePostRareFound);
    EXPECT_EQ(calls(), (std::vector<std::string>{"post T:txt_sns_tw Images/SNS/00.png 0 5",
                                                 "post T:txt_sns_tw Images/SNS/07.png 7 4"}));
}

// Kind 9 must come out like kind 1, with event 106 and the amplification, while kind 2 amplifies
// without reporting anything.
TEST_F(Posting, RewardsByKind)
{
    struct Case {
        int first;
        int kind;
        std::vector<std::string> events;
        bool amplified;
        // Expected counts, indexed by toStored(item). Area 4 with kind 3 and item 3 with kind 4
        // both land in the last slot, index 3.
        int items[4];
    };
    // Rare 5's record names item 3 (5 % 3 + 1); area 4 is current.
    const Case cases[] = {
        {0, 1, {"event cat106 act106 lab106 106"}, true, {0, 0, 0, 0}},
        {0, 2, {}, true, {0, 0, 0, 0}},
        {0, 3, {"event cat115 act115 lab115 115"}, false, {0, 0, 0, 1}},
        {5, 4, {"event cat145 act145 lab145 145"}, false, {0, 0, 0, 1}},
        {0, 5, {"event cat250 act250 lab250 250"}, true, {0, 0, 0, 0}},
        {0, 9, {"event cat106 act106 lab106 106"}, true, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The timers start afresh for each case; a bonus used up or an amplification started by
        // the case before would otherwise decide isTwitterAmp() here.
        postingTimers().initTwitterTime();
        clock->advance(1);
        for (ItemKind item : kItemKinds)
            inventory().setItemCount(item, 0);
        progress().setNowAreaNumber(4);
        calls().clear();

        SnsManager::grantPostReward(result(c.first, c.kind));
        EXPECT_EQ(calls(), c.events) << "kind " << c.kind;
        EXPECT_EQ(postingTimers().isTwitterAmp(), c.amplified) << "kind " << c.kind;
        for (ItemKind item : kItemKinds)
            EXPECT_EQ(inventory().getItemCount(item), c.items[toStored(item)]) << "kind " << c.kind;
    }
}

TEST_F(Posting, OnlyTheFirstStatusMenuPostOfACoolDownEarnsTheBonus)
{
    SnsManager::grantPostReward(result(0, SnsManager::ePostStatusMenu));
    const int restAfterFirst = postingTimers().getTwitterRestTime();
    // The cool-down is 10800 s, and the clock has not moved since the post, so all of it is left.
    EXPECT_EQ(restAfterFirst, 180 * 60);
    clock->advance(700); // the amplification (600 s) is over, the cool-down is not
    SnsManager::grantPostReward(result(0, SnsManager::ePostStatusMenu));
    EXPECT_FALSE(postingTimers().isTwitterAmp());
    // 10800 - 700 = 10100 s: the second post has not started the cool-down again.
    EXPECT_EQ(postingTimers().getTwitterRestTime(), restAfterFirst - 700);
    // The event is reported for both posts, whether or not the bonus was given.
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "event cat250 act250 lab250 250"), 2);
}

TEST_F(Posting, AClearPostRestartsARunningAmplificationInFull)
{
    postingTimers().resetTwitterAmp();
    clock->advance(500);
    SnsManager::grantPostReward(result(0, SnsManager::ePostStageClear));
    // This is 1099 s after the first start, past its 600 s, so it takes the restart to keep the
    // amplification running. One more second reaches the new end, which already counts as over.
    clock->advance(599);
    EXPECT_TRUE(postingTimers().isTwitterAmp());
    clock->advance(1);
    EXPECT_FALSE(postingTimers().isTwitterAmp());
}

TEST_F(Posting, SharingTheFirstRareReportsBothEventsAndGivesItsItem)
{
    SnsManager::grantPostReward(result(1, SnsManager::ePostRareFound));
    // Rare 1 brings event 26 ahead of its own event, 140 + 1 = 141; rare 5 in the table above
    // reports just 145.
    EXPECT_EQ(calls(), (std::vector<std::string>{"event cat26 act26 lab26 26", "event cat141 act141 lab141 141"}));
    EXPECT_EQ(inventory().getItemCount(itemKindFromNumber(gameData().getRareItemNumber(1))), 1);
    EXPECT_FALSE(postingTimers().isTwitterAmp());
}

TEST_F(Posting, OnlyAReportedSuccessReachesTheListener)
{
    std::vector<ValueMap> heard;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(NativeLink::kSocialFinishedEvent, [&](eng::EventCustom* event) {
        heard.push_back(event->getPayload().getValueMap());
    });

    NativeLink::nativeSocialFinished(false, 0, SnsManager::ePostStatusMenu);
    EXPECT_TRUE(heard.empty());
    NativeLink::nativeSocialFinished(true, 12, SnsManager::ePostRareFound);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].at("KEYUSER29").asInt(), 12);
    EXPECT_EQ(heard[0].at("KEYUSER30").asInt(), 4);
    // The listener holds the local vector by reference, so it has to go before the test returns.
    dispatcher->removeEventListener(listener);
}

TEST_F(Posting, APayloadWithoutBothNumbersGrantsNothing)
{
    // 0 is a valid first number, as the status menu posts show, so a missing key must not be read
    // as 0.
    SnsManager::grantPostReward({{"KEYUSER30", Value(3)}});
    SnsManager::grantPostReward({{"KEYUSER29", Value(0)}});
    SnsManager::grantPostReward({});
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(inventory().getItemCount(ItemKind::RareCall), 0);
    EXPECT_FALSE(postingTimers().isTwitterAmp());
}

TEST_F(Posting, AFailedStatusPostStillCountsAsAPostInTheStatistics)
{
    // The status menu counts the post before it is made; the host then declines it.
    playStatistics().incSnsCount();
    SnsManager::postTwitter(0, SnsManager::ePostStatusMenu);
    NativeLink::nativeSocialFinished(false, 0, SnsManager::ePostStatusMenu);
    EXPECT_EQ(playStatistics().getMenuSnsCount(), "1回");
    EXPECT_TRUE(postingTimers().isTwitterBonus()) << "nothing was granted";
}

} // namespace
