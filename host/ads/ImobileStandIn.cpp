/*
 * Answers the game's ad calls from two sets of spot ids and leaves the drawing to HouseAdBoard. An
 * inline spot has to be registered before its icons can be placed. A full-screen spot goes from
 * registration through a scheduler timer to finishLoading(), which alone puts it into loaded_, the
 * set that show(spotId) checks. Load results and the closing of an ad go back to the game as
 * custom events.
 */
#include "host/ads/ImobileStandIn.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "host/ads/AdStandInSettings.h"
#include "host/ads/HouseAdBoard.h"
#include "services/NativeLink.h"

void ImobileStandIn::registerSpotInline(const std::string&, const std::string&, const std::string& spotId)
{
    inlineSpots_.insert(spotId);
}

int ImobileStandIn::show(const std::string& spotId, int /*adType*/, float left, float top,
                         const ImobileIconParams& params)
{
    // An id that was not registered inline places nothing and gets 0.
    if (!inlineSpots_.contains(spotId)) return 0;
    // Device-independent points back to the design area, where the icons then stay.
    const auto* director = eng::Director::getInstance();
    const float density = NativeLink::getDeviceDensity();
    const eng::Vec2 topLeft = director->convertToDesign({left * density, top * density});
    // Points to pixels, then to design units: size 57 at density 2 and content scale 1.5 gives 76.
    const float size = static_cast<float>(params.iconSize) * density / director->getContentScale();
    return HouseAdBoard::getInstance().addIcons(spotId, topLeft, std::max(1, params.iconNumber), size);
}

void ImobileStandIn::setVisibility(int viewId, bool visible)
{
    HouseAdBoard::getInstance().setIconsVisible(viewId, visible);
}

void ImobileStandIn::registerSpotFullScreen(const std::string&, const std::string&, const std::string& spotId)
{
    startLoading(spotId, AdStandInSettings::loadSeconds());
}

void ImobileStandIn::startLoading(const std::string& spotId, float seconds)
{
    // The key holds the spot id, so spots load on timers of their own.
    eng::Director::getInstance()->getScheduler()->schedule(this, "imobile-load-" + spotId, 0.f, 0, seconds, false,
                                                           [this, spotId](float) { finishLoading(spotId); });
}

void ImobileStandIn::finishLoading(const std::string& spotId)
{
    const std::string reason = AdStandInSettings::failure().imobileReason;
    if (reason.empty()) {
        loaded_.insert(spotId);
        report("SUCCES", spotId, "");
        return;
    }
    report("FAIL", spotId, reason);
    // The failure setting is read again at the end of each load, so a spot that failed can still
    // succeed on a later try.
    startLoading(spotId, AdStandInSettings::kImobileRetrySeconds);
}

void ImobileStandIn::show(const std::string& spotId)
{
    if (!loaded_.contains(spotId)) {
        report("FAIL", spotId, "AD_NOT_READY");
        return;
    }
    HouseAdBoard::getInstance().openFullScreen({"interstitial", "i-mobile", spotId}, [spotId] {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kImobileInterClose, spotId);
    });
}

void ImobileStandIn::report(const std::string& type, const std::string& spotId, const std::string& reason)
{
    eng::ValueMap result{{"TYPE", eng::Value(type)}, {"SPOTID", eng::Value(spotId)}};
    // A success carries TYPE and SPOTID only; listeners find REASON just on failures.
    if (!reason.empty()) result["REASON"] = eng::Value(reason);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kImobileInterResult, std::move(result));
}
