/*
 * Checks how the running main scene answers the result of a social post. Each test broadcasts
 * kSocialFinished, mostly through posted, and reads the effect from the inventory, the posting
 * timers and the event numbers recorded by the host. The scene has to be started before the first
 * broadcast, which SetUp takes care of.
 */
#include "MainSceneFixture.h"
#include "state/Inventory.h"
#include "state/PostingTimers.h"
#include "widgets/GameEvents.h"

#include <vector>

namespace {

using eng::Value;
using fixture::MainSceneTest;

class SceneEventsTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        ASSERT_NE(startScene(), nullptr);
        // Clearing after the start lets the tests compare the whole list with what their own posts
        // caused.
        host->events.clear();
    }

    static void posted(int first, int kind)
    {
        broadcast(events::kSocialFinished,
                  eng::ValueMap{{events::kKeySocialFirst, Value(first)}, {events::kKeySocialKind, Value(kind)}});
    }
};

TEST_F(SceneEventsTest, AStatusMenuPostEarnsTheBonusOnlyOutsideItsCoolingOff)
{
    advanceMs(2000); // the new game's bonus time lies in the past
    posted(0, 5);
    EXPECT_TRUE(postingTimers().isTwitterAmp());
    const int restAfterFirst = postingTimers().getTwitterRestTime();
    EXPECT_GT(restAfterFirst, 0);
    advanceMs(60000);
    // A restarted timer would show restAfterFirst again; 60 less means the first one runs on. The
    // host still gets event 250 for both posts.
    posted(0, 5);
    EXPECT_EQ(postingTimers().getTwitterRestTime(), restAfterFirst - 60);
    EXPECT_EQ(host->events, (std::vector<int>{250, 250}));
}

TEST_F(SceneEventsTest, ClearAndRarePostsGiveTheirRewards)
{
    posted(0, 3);
    EXPECT_EQ(inventory().getItemCount(ItemKind::RareCall), 1);
    posted(1, 4); // rare 1 brings item 2 in the tables
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 1);
    posted(0, 1); // a stage clear in area 1
    EXPECT_TRUE(postingTimers().isTwitterAmp());
    // Three posts leave four events, so at least one post reports more than once, and the
    // comparison also fixes their order.
    EXPECT_EQ(host->events, (std::vector<int>{115, 26, 141, 103}));
}

TEST_F(SceneEventsTest, AStageClearPostRestartsTheAmplificationInFull)
{
    posted(0, 2);
    // The second post comes 300 s after the first. The check 599 s later is 899 s after the first,
    // so it holds only if the time began anew; at 601 s it has run out.
    advanceMs(300000);
    posted(0, 1);
    // A full "time_tw_amp" (600 s in the tables) from the second result.
    advanceMs(599000);
    EXPECT_TRUE(postingTimers().isTwitterAmp());
    advanceMs(2000);
    EXPECT_FALSE(postingTimers().isTwitterAmp());
}

TEST_F(SceneEventsTest, AResultWithoutBothKeysChangesNothing)
{
    // Kind 3 with both keys earns a RareCall, so a count of 0 shows that no default stands in for
    // the absent key. The second payload is a bare number, not a map.
    broadcast(events::kSocialFinished, eng::ValueMap{{events::kKeySocialKind, Value(3)}});
    broadcast(events::kSocialFinished, 3);
    EXPECT_EQ(inventory().getItemCount(ItemKind::RareCall), 0);
    EXPECT_TRUE(host->events.empty());
}

} // namespace
