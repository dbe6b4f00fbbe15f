// The main scene hands the queued interstitial requests to the ad manager one a
// frame, oldest first, and only in free play.

#include "MainSceneFixture.h"

namespace {

class AdRequests : public fixture::MainSceneTest {};

TEST_F(AdRequests, OneRequestIsTakenEachFrameOfFreePlayOldestFirst)
{
    ASSERT_NE(startScene(), nullptr);
    frames(1);
    rm->setGameMode(GameMode::StageStory); // a story is playing
    rm->reqAdInter(3);
    rm->reqAdInter(5);
    frames(3);
    EXPECT_EQ(rm->getAdKey(3), 0) << "requests wait for free play";

    rm->setGameMode(GameMode::FreePlay);
    frames(1);
    EXPECT_EQ(rm->getAdKey(3), 1);
    EXPECT_EQ(rm->getAdKey(5), 0);
    frames(1);
    EXPECT_EQ(rm->getAdKey(5), 1);
    EXPECT_EQ(rm->getReqAdInter(), 0);
}

} // namespace
