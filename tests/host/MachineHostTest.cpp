/*
 * Checks what the host for this machine does with the calls the game makes through NativeLink:
 * analytics, web addresses, social posts and ads. The fixture installs the host and a launcher
 * that only records addresses, so no browser opens. Tests then read the analytics file, the
 * recorded addresses, the finished events or the host's own state. Host and launcher are installed
 * globally, so TearDown takes both out again.
 */
#include "host/MachineHost.h"

#include "engine/event/EventDispatcher.h"
#include "engine/platform/SocialPostAnswers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/UrlLauncher.h"
#include "host/AnalyticsLog.h"
#include "services/NativeLink.h"
#include "services/SnsManager.h"
#include "state/GameData.h"
#include "support/GameDataFixture.h"

#include <fstream>

namespace {

class OnThisMachine : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        MachineHost::install();
        // Answers left in the queue by an earlier test would be given to this test's posts.
        eng::platform::SocialPostAnswers::getInstance().clear();
        auto recorder = std::make_unique<eng::ui::RecordingUrlLauncher>();
        // The plain pointer is taken before the move hands the recorder over. It is valid until
        // TearDown installs nullptr.
        launcher = recorder.get();
        eng::ui::UrlLauncher::install(std::move(recorder));
    }
    void TearDown() override
    {
        NativeLink::setHost(nullptr);
        eng::ui::UrlLauncher::install(nullptr);
        GameDataTest::TearDown();
    }
    // Reads the file afresh on each call, and gives an empty list if it cannot be opened.
    std::vector<std::string> analyticsLines() const
    {
        std::ifstream in(saves + AnalyticsLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Moves only the scheduler on by a sixtieth of a second, which is enough to run work put off
    // to the next frame.
    static void nextFrame() { eng::Director::getInstance()->getScheduler()->update(1.f / 60); }

    eng::ui::RecordingUrlLauncher* launcher = nullptr;
};

TEST_F(OnThisMachine, AnalyticsReportsBecomeJsonLinesInTheWritableFolder)
{
    NativeLink::initGoogleAnalytics();
    gameData().sendGatScnen(4);
    // The test clock moves only when told to, so 1.5 s turns the stamp ending in 600000 into one
    // ending in 601500.
    clock->advance(1.5);
    gameData().sendGatEvent(92);
    // Quotes and backslashes have to be escaped to keep the line valid JSON, while the Japanese
    // text stays as it is.
    NativeLink::sendEvent("森 \"歌\"", "a\\b", "", "1");
    NativeLink::sendEvent("cut \xE6\xA3", "\x01", "", "");
    EXPECT_EQ(analyticsLines(),
              (std::vector<std::string>{
                  R"({"time_ms":1767225600000,"screen":"screen4"})",
                  R"({"time_ms":1767225601500,"category":"cat92","action":"act92","label":"lab92","value":"92"})",
                  R"({"time_ms":1767225601500,"category":"森 \"歌\"","action":"a\\b","label":"","value":"1"})",
                  "{\"time_ms\":1767225601500,\"category\":\"cut \xEF\xBF\xBD\",\"action\":\"\\u0001\","
                  "\"label\":\"\",\"value\":\"\"}"}));
}

TEST_F(OnThisMachine, OnlyWebAddressesAreOpened)
{
    NativeLink::launchUrl("https://review.example.org/peace");
    NativeLink::launchUrl("http://example.org/a?b=c");
    NativeLink::launchUrl("file:///etc/passwd");
    NativeLink::launchUrl("javascript:alert(1)");
    // This one has the right scheme but contains a space, so the scheme alone does not decide.
    NativeLink::launchUrl("https://example.org/; rm -rf ~");
    EXPECT_EQ(launcher->openedAddresses(),
              (std::vector<std::string>{"https://review.example.org/peace", "http://example.org/a?b=c"}));
}

TEST_F(OnThisMachine, WithoutAScreenPostsAreAnsweredAsTheScriptQueuedThemOnTheNextFrame)
{
    std::vector<std::pair<int, int>> heard;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // The callback fills a local by reference, so the listener is removed at the end of the test.
    auto* listener = dispatcher->addCustomEventListener(NativeLink::kSocialFinishedEvent, [&](eng::EventCustom* event) {
        const auto& result = event->getPayload().getValueMap();
        heard.emplace_back(result.at("KEYUSER29").asInt(), result.at("KEYUSER30").asInt());
    });

    // Answers are used up in the order they were queued: true for the first post, false for the
    // second, none left for the third.
    eng::platform::SocialPostAnswers::getInstance().queue(true);
    eng::platform::SocialPostAnswers::getInstance().queue(false);
    SnsManager::postTwitter(3, SnsManager::ePostRareFound);
    EXPECT_TRUE(heard.empty()) << "not inside the tap that posted";
    nextFrame();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 4}}));

    SnsManager::postTwitter(0, SnsManager::ePostStatusMenu); // declined by the script
    SnsManager::postTwitter(0, SnsManager::ePostStageClear); // no answer queued: declined
    nextFrame();
    nextFrame();
    // A declined post sends no finished event, so the count stays at the one from the accepted
    // post.
    EXPECT_EQ(heard.size(), 1u);
    dispatcher->removeEventListener(listener);
}

TEST_F(OnThisMachine, DensityAndAdvertisingState)
{
    EXPECT_EQ(NativeLink::getDeviceDensity(), 1.0f) << "no window in a test";
    // The cast holds only because SetUp installed a MachineHost. With another host in place it
    // would be undefined.
    auto& host = static_cast<MachineHost&>(NativeLink::getHost());
    NativeLink::initAd();
    NativeLink::initWall(10, 20, 128, 80);
    NativeLink::bannerAdHidden(true);
    NativeLink::wallAdHidden(true);
    NativeLink::wallAdOpenMenu();
    EXPECT_TRUE(host.isAdReady());
    EXPECT_TRUE(host.isBannerHidden());
    EXPECT_TRUE(host.isWallHidden());
    EXPECT_EQ(host.getWallRect().size.width, 128);
    EXPECT_EQ(host.getWallOpenings(), 1);
}

} // namespace
