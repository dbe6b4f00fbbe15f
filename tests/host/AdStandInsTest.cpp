// This machine's ad networks: spots load after a while or fail as told, a spot
// that has not loaded does not show, full-screen ads take turns, and with drawing
// off they close by themselves so play goes on.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/ads/AdStandInOptions.h"
#include "host/ads/AdStandInSettings.h"
#include "host/ads/HouseAdBoard.h"
#include "host/ads/ImobileStandIn.h"
#include "host/ads/NendStandIn.h"
#include "support/FrameSteps.h"
#include "support/GameDataFixture.h"

#include <gtest/gtest.h>

namespace {

class AdStandIns : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->runWithScene(eng::Scene::create()); // the game the ads go over
        // Options and board are shared objects, so both are cleared before and after each test.
        // Otherwise a failure setting or an open ad would carry over.
        AdStandInOptions::current().clear();
        HouseAdBoard::getInstance().reset();
        // Each listener captures its own name by value, so an entry in heard starts with the event
        // that fired.
        for (const char* name : {ImobileModule::kImobileInterResult, ImobileModule::kImobileInterClose,
                                 NendModule::kNendLoadResult, NendModule::kNendShowResult})
            dispatcher()->addCustomEventListener(name, [this, name](eng::EventCustom* event) {
                heard.push_back(std::string(name) + " " + describe(event->getPayload()));
            });
    }
    void TearDown() override
    {
        HouseAdBoard::getInstance().reset();
        AdStandInOptions::current().clear();
        eng::Director::getInstance()->reset();
        GameDataTest::TearDown();
    }
    // Turns a payload into text: a number as digits, a string as it is, and anything else as a
    // map. Each map pair ends in a space, as in "SPOTID=342409 TYPE=SUCCES ", which is why the
    // expected texts have a trailing space.
    static std::string describe(const eng::EventPayload& payload)
    {
        if (payload.getKind() == eng::EventPayload::Kind::INT) return std::to_string(payload.getInt());
        if (payload.getKind() == eng::EventPayload::Kind::STRING) return payload.getString();
        std::string text;
        for (const auto& [key, value] : payload.getValueMap())
            text += key + "=" + value.asString() + " ";
        return text;
    }
    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    ImobileStandIn imobile;
    NendStandIn nend;
    std::vector<std::string> heard;
};

TEST_F(AdStandIns, SpotsLoadAfterAWhileOrFailAsToldAndFailedImobileSpotsAskAgain)
{
    imobile.registerSpotFullScreen("34816", "135179", "342409");
    nend.createNADInterstitial("key", "213206");
    // Silence after 1 s and both results after 2 s put the loading time between the two.
    fixture::runSeconds(1.0);
    EXPECT_TRUE(heard.empty()) << "nothing loads at once";
    fixture::runSeconds(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "EVENTLISTENER_IMOBILE_INTER_RESULT_ SPOTID=342409 TYPE=SUCCES ",
                         "NEND_INTERSTITIAL_DELEGATE_LOAD_RESULT_WITH_SPOTID_NOTIFICATION SPOTID=213206 STATUS=0 "}));

    heard.clear();
    // The failure is set before the spot is registered, so it covers the first load and the retry.
    AdStandInOptions::current().failure = AdStandInOptions::parseFailure("imobile:NETWORK");
    imobile.registerSpotFullScreen("34816", "135179", "342410");
    fixture::runSeconds(2.0);
    // The first failure comes within the 2 s above and the second after the retry wait, which
    // makes exactly two equal entries.
    fixture::runSeconds(AdStandInSettings::kImobileRetrySeconds);
    EXPECT_EQ(heard, (std::vector<std::string>(2, "EVENTLISTENER_IMOBILE_INTER_RESULT_ REASON=NETWORK "
                                                  "SPOTID=342410 TYPE=FAIL ")));
    AdStandInOptions::current().failure = AdStandInOptions::parseFailure("nend:2");
    nend.createNADInterstitial("key", "213207");
    fixture::runSeconds(2.0);
    // heard still holds the i-mobile failures, so only the newest entry is compared.
    EXPECT_EQ(heard.back(), "NEND_INTERSTITIAL_DELEGATE_LOAD_RESULT_WITH_SPOTID_NOTIFICATION SPOTID=213207 STATUS=2 ");
}

TEST_F(AdStandIns, OnlyLoadedSpotsShowAndFullScreenAdsTakeTurns)
{
    auto& board = HouseAdBoard::getInstance();
    // Neither spot has been registered yet. Both networks answer inside the call, without a frame
    // passing: i-mobile with a reason, nend with status 1.
    imobile.show("342409");
    EXPECT_EQ(heard, std::vector<std::string>{
                         "EVENTLISTENER_IMOBILE_INTER_RESULT_ REASON=AD_NOT_READY SPOTID=342409 TYPE=FAIL "});
    nend.showNADInterstitialView("213206");
    EXPECT_EQ(heard.back(), "NEND_INTERSTITIAL_DELEGATE_SHOW_RESULT_NOTIFICATION 1");
    EXPECT_FALSE(board.getFullScreen());

    imobile.registerSpotFullScreen("34816", "135179", "342409");
    nend.createNADInterstitial("key", "213206");
    fixture::runSeconds(2.0);
    // Drops the load results, so that the last check sees only what showing and closing report.
    heard.clear();
    // Both spots are loaded and nend asks first, so it takes the screen and the i-mobile ad has to
    // queue.
    nend.showNADInterstitialView("213206");
    imobile.show("342409");
    ASSERT_TRUE(board.getFullScreen());
    EXPECT_EQ(board.getFullScreen()->network, "nend");
    ASSERT_NE(eng::Director::getInstance()->getOverlay(), nullptr) << "drawn over the game";

    // Closing the first ad opens the waiting one within the same call, with no frame in between.
    board.closeFullScreen();
    ASSERT_TRUE(board.getFullScreen()) << "the i-mobile ad waited its turn";
    EXPECT_EQ(board.getFullScreen()->spot, "342409");
    board.closeFullScreen();
    EXPECT_FALSE(board.getFullScreen());
    // The two networks report at different moments: nend gives status 0 when its ad is shown,
    // i-mobile names its spot when its ad closes.
    EXPECT_EQ(heard, (std::vector<std::string>{"NEND_INTERSTITIAL_DELEGATE_SHOW_RESULT_NOTIFICATION 0",
                                               "EVENTLISTENER_IMOBILE_INTER_CLOSE_ 342409"}));
}

TEST_F(AdStandIns, WithDrawingOffNothingShowsAndAFullScreenAdClosesOnTheNextFrame)
{
    AdStandInOptions::current().drawn = false;
    auto& board = HouseAdBoard::getInstance();
    // The banner counts as shown once it is ready and not hidden, whether or not it is drawn.
    board.setBannerReady();
    board.setBannerHidden(false);
    EXPECT_TRUE(board.isBannerShown()) << "the scheduling runs as ever";
    bool closed = false;
    // The callback writes to a local by reference, so the ad has to close before this test
    // returns.
    board.openFullScreen({"interstitial", "i-mobile", "342409"}, [&closed] { closed = true; });
    ASSERT_NE(eng::Director::getInstance()->getOverlay(), nullptr);
    // The overlay exists even with drawing off and is only made invisible, so the ad still takes
    // its turn.
    EXPECT_FALSE(eng::Director::getInstance()->getOverlay()->isVisible());
    // One frame at 60 a second is enough, with no tap and no call to closeFullScreen().
    fixture::runSeconds(1.0 / 60.0);
    EXPECT_TRUE(closed);
}

} // namespace
