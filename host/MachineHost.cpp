/*
 * Answers the game's host calls with what this machine has: a URL launcher, a yes/no dialog, the
 * scheduler, the house ad board and an analytics log. Ad calls update fields kept here for the
 * getters and pass the change to HouseAdBoard, which does the showing. Analytics calls share one
 * log, opened by initGoogleAnalytics() or by the first report that finds it closed.
 */
#include "host/MachineHost.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/SocialPostAnswers.h"
#include "engine/platform/SystemDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/UrlLauncher.h"
#include "host/ads/HouseAdBoard.h"
#include "services/NativeLink.h"

#include <memory>

void MachineHost::install() { NativeLink::setHost(std::make_shared<MachineHost>()); }

void MachineHost::launchUrl(const std::string& url)
{
    if (!eng::ui::UrlLauncher::current().open(url)) eng::logOnce("url:" + url, "not opened: " + url);
}

void MachineHost::launchTwitter(const std::string& text, const std::string& image, int first, int kind)
{
    const auto asked = eng::platform::askYesNo("シェアする", text + "\n\n(" + image + ")", "投稿する", "やめる");
    // A dialog answer wins, and the queued answer is taken only when the dialog gave none, so a
    // shown dialog uses up no scripted answer.
    const bool posted = asked ? *asked : eng::platform::SocialPostAnswers::getInstance().take().value_or(false);
    // The answer comes back on a later frame, as from a phone's sharing sheet, not
    // inside the tap that started the post.
    // Every pending answer has a key of its own, whichever host started it.
    static unsigned postsStarted = 0;
    // Runs once. The callback holds copies of the answer and the two numbers, so it needs nothing
    // from this call once it has returned.
    eng::Director::getInstance()->getScheduler()->schedule(
        this, "social-post-" + std::to_string(postsStarted++), 0.f, 0, 0.f, false,
        [posted, first, kind](float) { NativeLink::nativeSocialFinished(posted, first, kind); });
}

void MachineHost::initAd()
{
    adsReady_ = true;
    HouseAdBoard::getInstance().setBannerReady();
}

void MachineHost::bannerAdHidden(bool hidden)
{
    bannerHidden_ = hidden;
    HouseAdBoard::getInstance().setBannerHidden(hidden);
}

void MachineHost::wallAdOpenMenu()
{
    // Counts openings asked for through the host only; a tap on the drawn wall button goes
    // straight to the board.
    ++wallOpenings_;
    HouseAdBoard::getInstance().openFullScreen({"wall_menu", "host", ""}, nullptr);
}

void MachineHost::initWall(int x, int y, int width, int height)
{
    wallRect_ =
        eng::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
    // Window pixels (y down) to the design area, where the button then stays.
    const auto* director = eng::Director::getInstance();
    // The conversion turns y around, so the window's lower edge gives the smaller design y and
    // becomes the origin. Corners converted to (100, 300) and (220, 240) give origin (100, 240)
    // and size 120 × 60.
    const eng::Vec2 topLeft = director->convertToDesign({wallRect_.origin.x, wallRect_.origin.y});
    const eng::Vec2 bottomRight = director->convertToDesign({wallRect_.getMaxX(), wallRect_.getMaxY()});
    HouseAdBoard::getInstance().placeWall(
        eng::Rect(topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y));
}

void MachineHost::wallAdHidden(bool hidden)
{
    wallHidden_ = hidden;
    HouseAdBoard::getInstance().setWallHidden(hidden);
}

float MachineHost::getDeviceDensity() { return eng::platform::displayDensity(); }

void MachineHost::openAnalytics()
{
#ifdef __EMSCRIPTEN__
    analytics_.openConsole();
#else
    analytics_.open(eng::FileUtils::getInstance().getWritablePath() + AnalyticsLog::kFileName);
#endif
}

void MachineHost::initGoogleAnalytics() { openAnalytics(); }

void MachineHost::sendAppView(const std::string& screen)
{
    if (!analytics_.isOpen()) openAnalytics();
    analytics_.screen(screen);
}

void MachineHost::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                            const std::string& value)
{
    if (!analytics_.isOpen()) openAnalytics();
    analytics_.event(category, action, label, value);
}
