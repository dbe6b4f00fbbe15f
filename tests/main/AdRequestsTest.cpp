// The main scene hands the queued interstitial requests to the ad manager one a
// frame, oldest first, and only in free play.

#include "MainSceneFixture.h"
#include "state/AdCounters.h"
#include "state/Progress.h"

namespace {

class AdRequests : public fixture::MainSceneTest {};

TEST_F(AdRequests, OneRequestIsTakenEachFrameOfFreePlayOldestFirst)
{
    ASSERT_NE(startScene(), nullptr);
    frames(1);
    progress().setGameMode(GameMode::StageStory); // a story is playing
    adCounters().reqAdInter(3);
    adCounters().reqAdInter(5);
    frames(3);
    EXPECT_EQ(adCounters().getAdKey(3), 0) << "requests wait for free play";

    progress().setGameMode(GameMode::FreePlay);
    frames(1);
    EXPECT_EQ(adCounters().getAdKey(3), 1);
    EXPECT_EQ(adCounters().getAdKey(5), 0);
    frames(1);
    EXPECT_EQ(adCounters().getAdKey(5), 1);
    EXPECT_EQ(adCounters().getReqAdInter(), 0);
}

} // namespace
