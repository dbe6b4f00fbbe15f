// The ad scheduling over recording ad networks: the set-up, which requests of a
// kind show, requests waiting for their spot, load failures counted for their
// kinds, the nend spots loading one after another, the icons in the review build
// and the back-key exit.

#include "services/AdManager.h"

#include "engine/event/EventDispatcher.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "services/AdNetworks.h"
#include "state/AdCounters.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"
#include "support/HostCallLog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

// The settings' spots: i-mobile 1 … 4 and exit, nend 1 … 4.
const std::string kImobile1 = "342409";
const std::string kImobile2 = "342410";
const std::string kImobileExit = "342413";
const std::string kNend1 = "213206";
const std::string kNend2 = "213207";

// Writes each request as a line of text in the order received, so tests can compare whole
// sequences. The first word matters: shows() counts the lines that begin with "show", and icon
// placements are written as "icons" to stay out of that count.
class RecordingImobile : public ImobileModule {
public:
    void registerSpotInline(const std::string&, const std::string&, const std::string& spot) override
    {
        calls.push_back("inline " + spot);
    }
    int show(const std::string& spot, int adType, float, float, const ImobileIconParams& params) override
    {
        calls.push_back("icons " + spot + " type " + std::to_string(adType) + " x" + std::to_string(params.iconNumber));
        // A new view starts as shown, so a hidden icon in a check proves that the manager called
        // setVisibility.
        visible[nextView] = true;
        return nextView++;
    }
    // Keeps the state only and adds no line to calls, so hiding icons does not disturb the
    // compared sequences.
    void setVisibility(int view, bool shown) override { visible[view] = shown; }
    void registerSpotFullScreen(const std::string&, const std::string&, const std::string& spot) override
    {
        calls.push_back("load " + spot);
    }
    void show(const std::string& spot) override { calls.push_back("show " + spot); }

    std::vector<std::string> calls;
    std::map<int, bool> visible;
    // The handles are given out from 7, which makes the two icon placements views 7 and 8 in the
    // checks.
    int nextView = 7;
};

// Uses the same "load" and "show" words as the other recorder, so the two lists can be counted in
// one way.
class RecordingNend : public NendModule {
public:
    void createNADInterstitial(const std::string&, const std::string& spot) override
    {
        calls.push_back("load " + spot);
    }
    void showNADInterstitialView(const std::string& spot) override { calls.push_back("show " + spot); }

    std::vector<std::string> calls;
};

class AdManagerTest : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        eng::Director::getInstance()->reset();
        // The recorders must be in place before initAd, which registers and loads spots at once.
        // The manager is a single instance shared by the tests, so it is also reset first.
        AdNetworks::setImobile(imobile);
        AdNetworks::setNend(nend);
        ads->reset();
        ads->initAd();
    }
    void TearDown() override
    {
        // The manager is reset before the networks are taken away, so it is not left active
        // without them.
        ads->reset();
        eng::Director::getInstance()->reset();
        AdNetworks::setImobile(nullptr);
        AdNetworks::setNend(nullptr);
        GameDataTest::TearDown();
    }

    void imobileResult(const eng::ValueMap& result)
    {
        dispatcher()->dispatchCustomEvent(ImobileModule::kImobileInterResult, result);
    }
    void imobileLoaded(const std::string& spot)
    {
        imobileResult({{"TYPE", eng::Value("SUCCES")}, {"SPOTID", eng::Value(spot)}});
    }
    void nendResult(int status, const std::string& spot)
    {
        // Status 0 reports a loaded spot and other values a failure. The spot travels as a number
        // here, whereas i-mobile results carry it as text.
        dispatcher()->dispatchCustomEvent(
            NendModule::kNendLoadResult,
            eng::ValueMap{{"STATUS", eng::Value(status)}, {"SPOTID", eng::Value(std::stoi(spot))}});
    }
    // Every spot loaded, the calls so far forgotten.
    void loadEverySpot()
    {
        // Kinds 1 to 5 belong to i-mobile and 6 to 9 to nend. Each nend success can start the next
        // load, so the call lists are cleared after both loops and not between them.
        for (int kind : {1, 2, 3, 4, 5})
            imobileLoaded(AdManager::spotOfKind(kind));
        for (int kind : {6, 7, 8, 9})
            nendResult(0, AdManager::spotOfKind(kind));
        imobile->calls.clear();
        nend->calls.clear();
    }
    long shows() const
    {
        auto counted = [](const std::vector<std::string>& calls) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for the prefix.
            return std::count_if(calls.begin(), calls.end(),
                                 [](const std::string& c) { return c.rfind("show", 0) == 0; });
        };
        return counted(imobile->calls) + counted(nend->calls);
    }
    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    // The test keeps its own pointer to each recorder, so it can read the calls after handing them
    // over.
    std::shared_ptr<RecordingImobile> imobile = std::make_shared<RecordingImobile>();
    std::shared_ptr<RecordingNend> nend = std::make_shared<RecordingNend>();
    AdManager* ads = AdManager::getInstance();
};

TEST_F(AdManagerTest, SetUpPlacesBothIconPlacementsHiddenAndLoadsTheSpotsInOrder)
{
    // Both icon placements come before the five full screen loads, and the order is compared
    // exactly.
    EXPECT_EQ(imobile->calls, (std::vector<std::string>{"inline 342407", "icons 342407 type 0 x1", "inline 342408",
                                                        "icons 342408 type 0 x2", "load 342409", "load 342410",
                                                        "load 342411", "load 342412", "load 342413"}));
    EXPECT_EQ(imobile->visible, (std::map<int, bool>{{7, false}, {8, false}}));
    // nend loads its first spot only; the others follow it.
    EXPECT_EQ(nend->calls, std::vector<std::string>{"load " + kNend1});
    EXPECT_TRUE(ads->isLoading(kNend1));
}

TEST_F(AdManagerTest, EachKindShowsOnTheRequestsItsCounterAllows)
{
    // With all spots ready, the counter alone decides whether a request shows.
    loadEverySpot();
    // Kinds 1 and 4 show on each third request, kinds 3, 5 and 8 on each fifth, and kinds 6, 7 and
    // 9 on each one. Kind 2 does not show through this path; its spot is the one for leaving the
    // game.
    const std::map<int, std::vector<int>> shownRequests{{1, {3, 6, 9}},
                                                        {4, {3, 6, 9}},
                                                        {3, {5, 10}},
                                                        {5, {5, 10}},
                                                        {8, {5, 10}},
                                                        {6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                        {7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                        {2, {}}};
    for (const auto& [kind, expected] : shownRequests) {
        std::vector<int> shown;
        for (int request = 1; request <= 10; ++request) {
            // Comparing totals works for both networks without knowing which one serves the kind.
            const long before = shows();
            ads->interCheckOpen(kind);
            if (shows() > before) shown.push_back(request);
        }
        EXPECT_EQ(shown, expected) << "kind " << kind;
        // Requests that show nothing still move the counter, otherwise the third or fifth would
        // never be reached. An empty queue afterwards means that none was put off.
        EXPECT_EQ(adCounters().getAdKey(kind), 10) << "kind " << kind << " counts every request";
        EXPECT_EQ(adCounters().getReqAdInter(), 0);
    }
}

TEST_F(AdManagerTest, ADueRequestWaitsUncountedUntilItsSpotHasLoaded)
{
    // From 2 the next request would be the third and so due. As its spot has not loaded, the
    // counter must stay at 2, or the turn would be lost; it becomes 3 when the ad shows.
    adCounters().setAdKey(1, 2);
    ads->interCheckOpen(1);
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(adCounters().getAdKey(1), 2);
    EXPECT_EQ(adCounters().getReqAdInter(), 1) << "back in the queue";

    // A nend request waits while its spot loads, and shows once it has.
    ads->interCheckOpen(6);
    // The load begun by initAd is still running, so the request must wait for it and not start a
    // second.
    EXPECT_EQ(nend->calls, std::vector<std::string>{"load " + kNend1}) << "not loaded twice";
    // The queue now names kind 6 in place of kind 1, which is why kind 1 is asked for again by
    // hand further down.
    EXPECT_EQ(adCounters().getReqAdInter(), 6);
    nendResult(0, kNend1);
    ads->interCheckOpen(6);
    EXPECT_EQ(nend->calls.back(), "show " + kNend1);
    EXPECT_EQ(adCounters().getAdKey(6), 1);

    imobileLoaded(kImobile1);
    ads->interCheckOpen(1);
    EXPECT_EQ(imobile->calls.back(), "show " + kImobile1);
    EXPECT_EQ(adCounters().getAdKey(1), 3);
}

TEST_F(AdManagerTest, LoadFailuresCountForTheSpotsKindAndTheLaunchKindForNetworkReasons)
{
    // A result as the network sends it, with the counters it should leave; kinds not named must
    // stay at 0.
    struct Case {
        eng::ValueMap result;
        std::map<int, int> counters;
    };
    auto fail = [](const std::string& spot, const char* reason) {
        return eng::ValueMap{
            {"TYPE", eng::Value("FAIL")}, {"SPOTID", eng::Value(spot)}, {"REASON", eng::Value(reason)}};
    };
    // Spot 2 belongs to kind 3, so AD_NOT_READY raises kind 3 and also kind 1, the launch kind.
    // Spot 1 is itself kind 1 and gets both, hence 2. PARAM is no network reason and counts for
    // the spot's kind alone. A result without its reason or its type counts nowhere.
    const std::vector<Case> cases{
        {fail(kImobile2, "AD_NOT_READY"), {{1, 1}, {3, 1}}},
        {fail(kImobileExit, "NETWORK"), {{1, 1}, {2, 1}}},
        {fail(kImobile1, "NETWORK"), {{1, 2}}},
        {fail(kImobile2, "PARAM"), {{3, 1}}},
        {{{"TYPE", eng::Value("FAIL")}, {"SPOTID", eng::Value(kImobile2)}}, {}},
        {{{"SPOTID", eng::Value(kImobile2)}, {"REASON", eng::Value("NETWORK")}}, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that counts do not add up from one to the next.
        for (int kind = 1; kind <= 9; ++kind)
            adCounters().setAdKey(kind, 0);
        imobileResult(c.result);
        // Goes through all nine kinds, so a count given to the wrong one fails as well.
        for (int kind = 1; kind <= 9; ++kind) {
            const auto expected = c.counters.find(kind);
            EXPECT_EQ(adCounters().getAdKey(kind), expected == c.counters.end() ? 0 : expected->second)
                << "kind " << kind;
        }
    }
    EXPECT_FALSE(ads->isReady(kImobile2)) << "a failed spot is not ready";
}

TEST_F(AdManagerTest, NendSpotsLoadOneAfterAnotherAndAFailedLoadCountsForItsKind)
{
    nendResult(0, kNend1);
    EXPECT_TRUE(ads->isReady(kNend1));
    EXPECT_EQ(nend->calls.back(), "load " + kNend2);
    nendResult(3, kNend2);
    EXPECT_EQ(adCounters().getAdKey(7), 1);
    // The loading mark must be cleared on failure, or the retry below would be taken for a load
    // still running.
    EXPECT_FALSE(ads->isLoading(kNend2));
    EXPECT_EQ(nend->calls.size(), 2u) << "a failure starts no other load";

    // The next request of its kind tries the spot again.
    ads->interCheckOpen(7);
    EXPECT_EQ(nend->calls.back(), "load " + kNend2);
    nendResult(0, kNend2);
    nendResult(0, AdManager::spotOfKind(8));
    nendResult(0, AdManager::spotOfKind(9));
    // One load for the first spot, two for the second because of the retry, and one each for the
    // third and fourth. The last success finds no further spot and adds none.
    EXPECT_EQ(nend->calls.size(), 5u) << "all four loaded, nothing more to load";
}

TEST_F(AdManagerTest, TheIconsNeverShowInTheReviewBuild)
{
    for (const bool review : {true, false}) {
        // Flag 8 at 0 means the review run, where asking to unhide the icons must leave both views
        // hidden.
        progress().setGameFlag(8, review ? 0 : 1);
        ads->iconAdHidden(false);
        ads->iconMenuAdHidden(false);
        EXPECT_EQ(imobile->visible, (std::map<int, bool>{{7, !review}, {8, !review}})) << "review " << review;
        // Hides them again, so the pass after the review one starts from a known state.
        ads->iconAdHidden(true);
        ads->iconMenuAdHidden(true);
        EXPECT_EQ(imobile->visible, (std::map<int, bool>{{7, false}, {8, false}}));
    }
}

TEST_F(AdManagerTest, TheBackKeyShowsALoadedExitAdAndEndsTheGameWithTheSaveWhenItCloses)
{
    auto* director = eng::Director::getInstance();
    imobileLoaded(kImobileExit);
    // A distinct value, so the save read back below can be told from a default.
    progress().setPeaceCount(4321.0);
    // Another key must not begin the exit.
    ads->onKeyReleased(eng::KeyCode::KEY_ENTER, nullptr);
    EXPECT_FALSE(ads->isExiting());

    ads->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(imobile->calls.back(), "show " + kImobileExit);
    // The game goes on while the exit ad is open; ending waits for the event that reports it
    // closed.
    EXPECT_FALSE(director->isEnding());
    ads->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(shows(), 1) << "a second back key does nothing";

    // The payload names the closed spot, and it is the exit spot that lets the game end.
    dispatcher()->dispatchCustomEvent(ImobileModule::kImobileInterClose, kImobileExit);
    EXPECT_TRUE(director->isEnding());
    // Read from the file and not through progress(), whose memory holds the value whether or not
    // it was saved.
    const auto saved = eng::plist::readFile(saves + StorageManager::kDoubleFile);
    EXPECT_EQ(saved.at(savekeys::kPeaceCount).asDouble(), 4321.0) << "on disk before the game ends";
}

TEST_F(AdManagerTest, TheBackKeyEndsTheGameAtOnceWithTheSaveWhenTheExitAdHasNotLoaded)
{
    progress().setPeaceCount(1234.0);
    // Escape acts like the back key. No load result was sent for the exit spot, so there is no
    // close event to wait for, and both the save and the end must happen within this call.
    ads->onKeyReleased(eng::KeyCode::KEY_ESCAPE, nullptr);
    EXPECT_EQ(shows(), 0);
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
    const auto saved = eng::plist::readFile(saves + StorageManager::kDoubleFile);
    EXPECT_EQ(saved.at(savekeys::kPeaceCount).asDouble(), 1234.0);
}

} // namespace
