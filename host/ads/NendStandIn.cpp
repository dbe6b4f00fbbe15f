/*
 * Takes a spot from creation through a timer to finishLoading(), which reports the load, and on to
 * showNADInterstitialView(), which reports the showing. loaded_ joins the two steps: a spot enters
 * it only with status 0, and only a spot in it opens the full screen.
 */
#include "host/ads/NendStandIn.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "host/ads/AdStandInSettings.h"
#include "host/ads/HouseAdBoard.h"

#include <charconv>

namespace {

// Reads the leading digits, so "12ab" gives 12. Text that starts with no number, or one too large
// for an int, leaves 0.
int spotNumber(const std::string& spotId)
{
    int number = 0;
    std::from_chars(spotId.data(), spotId.data() + spotId.size(), number);
    return number;
}

} // namespace

void NendStandIn::createNADInterstitial(const std::string& /*apiKey*/, const std::string& spotId)
{
    eng::Director::getInstance()->getScheduler()->schedule(this, "nend-load-" + spotId, 0.f, 0,
                                                           AdStandInSettings::loadSeconds(), false,
                                                           [this, spotId](float) { finishLoading(spotId); });
}

void NendStandIn::finishLoading(const std::string& spotId)
{
    const int status = AdStandInSettings::failure().nendStatus;
    // Nothing here tries a failed load again; that takes another create call.
    if (status == 0) loaded_.insert(spotId);
    eng::ValueMap result{{"STATUS", eng::Value(status)}, {"SPOTID", eng::Value(spotNumber(spotId))}};
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kNendLoadResult, std::move(result));
}

void NendStandIn::showNADInterstitialView(const std::string& spotId)
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (!loaded_.contains(spotId)) {
        dispatcher->dispatchCustomEvent(kNendShowResult, kNotLoaded);
        return;
    }
    HouseAdBoard::getInstance().openFullScreen({"interstitial", "nend", spotId}, nullptr);
    dispatcher->dispatchCustomEvent(kNendShowResult, kShown);
}
