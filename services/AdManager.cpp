/*
 * Sets up the ad placements, decides when a queued interstitial shows, and runs the exit from the
 * back key. initAd registers spots and listeners; the networks answer through events, and the
 * handlers record the outcome in ready_ and loading_, both keyed by six-digit spot texts.
 * interCheckOpen weighs a kind's stored counter against those marks and shows, counts or requeues
 * the request. The exit uses the same marks for its own spot, then saves, and ends the director
 * only if no save failure is reported. initAd has to run before the icon calls, which use the view
 * ids it stores.
 */
#include "services/AdManager.h"

#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Director.h"
#include "services/AdNetworks.h"
#include "services/NativeLink.h"
#include "state/AdCounters.h"
#include "state/GameSettings.h"
#include "state/Progress.h"
#include "state/StorageManager.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// The i-mobile full-screen spots in the settings' order, and the kind each serves.
constexpr int kImobileExitIndex = 4;
// The position is the index into the settings' spots. Kind 2, at index 4, belongs to the exit:
// onKeyReleased shows it, while interCheckOpen would only count it.
constexpr std::array<int, 5> kImobileKinds{1, 3, 4, 5, 2};
// nend spots 1 … 4 serve kinds 6 … 9.
constexpr int kFirstNendKind = 6;
constexpr int kNendSpots = 4;

// Icon placements, in design points from the middle of the screen.
constexpr float kIconRight = 174.f;
constexpr float kIconUp = 550.f;
constexpr float kIconMenuRight = 16.f;
constexpr float kIconMenuDown = 344.f;
constexpr float kIconSize = 47.f;
// The wall button's rectangle, from the middle of the screen, y down.
constexpr float kWallRight = 192.f;
constexpr float kWallDown = 380.f;
constexpr float kWallWidth = 128.f;
constexpr float kWallHeight = 80.f;

// Results name spots by their six-digit id, so ids are compared as such texts.
std::string sixDigits(const std::string& spot)
{
    // Pads on the left, so "4821" becomes "004821". The length test comes first because size() is
    // unsigned and 6 - size() would wrap for longer texts.
    return spot.size() < 6 ? std::string(6 - spot.size(), '0') + spot : spot;
}

std::string sixDigits(int spot)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06d", spot);
    return text;
}

std::string imobileSpot(size_t index) { return sixDigits(GameSettings::get().getImobileInterSpots()[index]); }

std::string nendSpot(size_t index) { return sixDigits(GameSettings::get().getNendSpots()[index]); }

// Spots and keys are paired by their index in the settings. The empty fallback is static because
// the function returns a reference.
const std::string& nendKeyOf(const std::string& spot)
{
    static const std::string none;
    const auto& settings = GameSettings::get();
    for (size_t i = 0; i < kNendSpots; ++i)
        if (nendSpot(i) == spot) return settings.getNendApiKeys()[i];
    return none;
}

bool isNendKind(int kind) { return kind >= kFirstNendKind && kind < kFirstNendKind + kNendSpots; }

struct IconPlacement {
    float right;
    float up;
    int icons;
};

// Shows an icon spot at its place and hides it at once; the view id.
int placeIcons(const std::string& spot, IconPlacement placement)
{
    const auto& settings = GameSettings::get();
    auto& imobile = AdNetworks::imobile();
    imobile.registerSpotInline(settings.getImobilePublisherId(), settings.getImobileMediaId(), spot);
    const auto* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    const float scale = director->getContentScale();
    const float density = NativeLink::getDeviceDensity();
    ImobileIconParams params;
    params.iconNumber = placement.icons;
    // The cast drops the fraction: with scale 1.5 and density 3, 1.5 * 47 / 3 = 23.5 becomes 23.
    params.iconSize = static_cast<int>(scale * kIconSize / density);
    // Design points are scaled to frame pixels, then divided by the device density. With a frame
    // 1080 wide, scale 1.5 and density 3, the first icon's left is (540 + 261) / 3 = 267.
    const float left = (frame.width / 2 + scale * placement.right) / density;
    // The result counts downwards from the top, so `up` is subtracted; the menu icons pass a
    // negative value and land below the middle.
    const float top = (frame.height / 2 - scale * placement.up) / density;
    const int viewId = imobile.show(spot, 0, left, top, params);
    imobile.setVisibility(viewId, false);
    return viewId;
}

} // namespace

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

AdManager::~AdManager()
{
    removeKeyReleased();
    removeListeners();
}

// --- Set-up ------------------------------------------------------------------

void AdManager::initAd()
{
    // Without this a second set-up would register the handlers again, and one failed load would be
    // counted twice.
    removeListeners();
    NativeLink::initAd();
    initImobileIcon();
    initImobileIconMenu();
    initImobileInter();
    initNendInter();
    initWall();
}

void AdManager::initImobileIcon()
{
    iconViewId_ = placeIcons(sixDigits(GameSettings::get().getImobileIconSpot()), {kIconRight, kIconUp, 1});
}

void AdManager::initImobileIconMenu()
{
    iconMenuViewId_ =
        placeIcons(sixDigits(GameSettings::get().getImobileIconMenuSpot()), {kIconMenuRight, -kIconMenuDown, 2});
}

void AdManager::initImobileInter()
{
    for (size_t i = 0; i < kImobileKinds.size(); ++i)
        ready_[imobileSpot(i)] = false;
    // Registered before the loads below are requested, so a result that comes back at once still
    // finds its handler.
    listen(ImobileModule::kImobileInterResult, [this](eng::EventCustom* event) { onImobileResult(event); });
    for (size_t i = 0; i < kImobileKinds.size(); ++i)
        loadiMobileInter(imobileSpot(i));
}

void AdManager::initNendInter()
{
    for (size_t i = 0; i < kNendSpots; ++i) {
        ready_[nendSpot(i)] = false;
        loading_[nendSpot(i)] = false;
    }
    listen(NendModule::kNendLoadResult, [this](eng::EventCustom* event) { onNendLoadResult(event); });
    // Shown interstitials report back; the game has nothing to do with it.
    listen(NendModule::kNendShowResult, [](eng::EventCustom*) {});
    // Only the first spot is requested here; each success reported to onNendLoadResult requests
    // the next one that is not ready.
    loadNendInter(nendSpot(0));
}

void AdManager::initWall()
{
    const auto* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    const float scale = director->getContentScale();
    // Frame pixels, not divided by the density as in placeIcons. At 1080 by 1920 and scale 1.5 the
    // rectangle starts at (828, 1530) and measures 192 by 120.
    NativeLink::initWall(static_cast<int>(frame.width / 2 + scale * kWallRight),
                         static_cast<int>(frame.height / 2 + scale * kWallDown), static_cast<int>(scale * kWallWidth),
                         static_cast<int>(scale * kWallHeight));
}

void AdManager::listen(const char* eventName, std::function<void(eng::EventCustom*)> handler)
{
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    // The stored registration keeps the handler tied to this object: clearing listeners_ takes it
    // off the dispatcher again.
    listeners_.emplace_back(dispatcher, dispatcher.addCustomEventListener(eventName, std::move(handler), 1));
}

void AdManager::removeListeners() { listeners_.clear(); }

// --- Placements ----------------------------------------------------------------

void AdManager::bannerAdHidden(bool hide) { NativeLink::bannerAdHidden(hide); }

void AdManager::wallAdHidden(bool hide) { NativeLink::wallAdHidden(hide); }

void AdManager::iconAdHidden(bool hide) { iMobileIconHidden(hide); }

void AdManager::iconMenuAdHidden(bool hide) { iMobileIconMenuHidden(hide); }

void AdManager::iMobileIconHidden(bool hide)
{
    AdNetworks::imobile().setVisibility(iconViewId_, !hide && !progress().isReview());
}

void AdManager::iMobileIconMenuHidden(bool hide)
{
    AdNetworks::imobile().setVisibility(iconMenuViewId_, !hide && !progress().isReview());
}

void AdManager::fieldAdsHidden(bool hide)
{
    bannerAdHidden(hide);
    iconAdHidden(hide);
    wallAdHidden(hide);
}

void AdManager::wallAdOpenMenu() { NativeLink::wallAdOpenMenu(); }

// --- Interstitials -------------------------------------------------------------

std::string AdManager::spotOfKind(int kind)
{
    // Kind 3 sits at position 1 and so gets the second i-mobile spot; a nend kind subtracts its
    // base instead, so kind 8 gets index 2.
    for (size_t i = 0; i < kImobileKinds.size(); ++i)
        if (kImobileKinds[i] == kind) return imobileSpot(i);
    if (isNendKind(kind)) return nendSpot(static_cast<size_t>(kind - kFirstNendKind));
    return {};
}

int AdManager::kindOfSpot(const std::string& spot)
{
    // Searches through spotOfKind, so the two directions cannot disagree. If two kinds shared a
    // spot, the lower one would be returned.
    for (int kind = 1; kind < kFirstNendKind + kNendSpots; ++kind)
        if (spotOfKind(kind) == spot) return kind;
    return 0;
}

bool AdManager::isReady(const std::string& spot) const
{
    // Looked up with find so that asking adds no entry; a spot that was never set up counts as not
    // ready.
    const auto found = ready_.find(spot);
    return found != ready_.end() && found->second;
}

bool AdManager::isLoading(const std::string& spot) const
{
    const auto found = loading_.find(spot);
    return found != loading_.end() && found->second;
}

void AdManager::interCheckOpen(int kind)
{
    const int n = adCounters().getAdKey(kind);
    bool shownOrSkipped = true;
    switch (kind) {
    case 1:
    case 4:
        // Due on every third count: at 0 and 1 the request is only counted, at 2 the spot is
        // shown, then again at 5 and 8.
        if (n % 3 == 2) shownOrSkipped = showImobileKind(kind);
        break;
    case 3:
    case 5:
        // Due at counts 4, 9, 14 and so on, one request in five.
        if (n % 5 == 4) shownOrSkipped = showImobileKind(kind);
        break;
    case 6:
    case 7:
    // No counter test here: these kinds are due on every request.
    case 9: shownOrSkipped = showNendKind(kind); break;
    case 8:
        if (n % 5 == 4) shownOrSkipped = showNendKind(kind);
        break;
    default: break;
    }
    if (!shownOrSkipped) {
        // Due but not loaded: tried again on a later frame, and not counted.
        adCounters().reqAdInter(kind);
        return;
    }
    // Also reached when the kind was not due. The counter has to move then too, or it would never
    // arrive at the value that shows the spot.
    adCounters().incAdKey(kind);
}

bool AdManager::showImobileKind(int kind)
{
    const std::string spot = spotOfKind(kind);
    if (!isReady(spot)) return false;
    iMobileInterShow(spot);
    return true;
}

bool AdManager::showNendKind(int kind)
{
    const std::string spot = spotOfKind(kind);
    // Asked for before the check, so a spot whose earlier load failed gets another try. Until it
    // has loaded, the false result sends the request back to the queue.
    loadNendInter(spot);
    if (!isReady(spot)) return false;
    nendInterShow(spot);
    return true;
}

void AdManager::loadNendInter(const std::string& spot)
{
    if (isReady(spot) || isLoading(spot)) return;
    // Marked before the request goes out, so that a result arriving during the call clears the
    // mark for good. While it is set, requeued requests do not create the interstitial again.
    loading_[spot] = true;
    AdNetworks::nend().createNADInterstitial(nendKeyOf(spot), spot);
}

void AdManager::nendInterShow(const std::string& spot) { AdNetworks::nend().showNADInterstitialView(spot); }

void AdManager::loadiMobileInter(const std::string& spot)
{
    const auto& settings = GameSettings::get();
    AdNetworks::imobile().registerSpotFullScreen(settings.getImobilePublisherId(), settings.getImobileMediaId(), spot);
}

void AdManager::iMobileInterShow(const std::string& spot) { AdNetworks::imobile().show(spot); }

void AdManager::onImobileResult(eng::EventCustom* event)
{
    const eng::ValueMap& result = event->getPayload().getValueMap();
    const auto type = result.find("TYPE");
    const auto spot = result.find("SPOTID");
    if (type == result.end() || spot == result.end()) return;
    // Brought to the padded form that keys ready_; otherwise a result for "4821" would not mark
    // the entry "004821".
    const std::string spotId = sixDigits(spot->second.asString());
    if (type->second.asString() == "SUCCES") {
        ready_[spotId] = true;
        return;
    }
    const auto reason = result.find("REASON");
    if (type->second.asString() != "FAIL" || reason == result.end()) return;
    const std::string why = reason->second.asString();
    if (why == "AD_NOT_READY" || why == "NETWORK") adCounters().incAdKey(1);
    // Counting the failure moves the kind past a due value: a counter waiting at 2 goes to 3, and
    // kind 4 is next due at 5.
    if (const int kind = kindOfSpot(spotId); kind != 0) adCounters().incAdKey(kind);
}

void AdManager::onNendLoadResult(eng::EventCustom* event)
{
    const eng::ValueMap& result = event->getPayload().getValueMap();
    const auto status = result.find("STATUS");
    const auto spot = result.find("SPOTID");
    if (status == result.end() || spot == result.end()) return;
    const std::string spotId = sixDigits(spot->second.asInt());
    // Cleared on failure as well, or loadNendInter would refuse to request this spot again.
    loading_[spotId] = false;
    const int code = status->second.asInt();
    if (code == 0) {
        ready_[spotId] = true;
        // The spots load one after another.
        for (size_t i = 0; i < kNendSpots; ++i) {
            // With the first two spots ready, the third is requested and the loop ends, which
            // keeps the loads in sequence. A failure does not continue the chain; showNendKind can
            // still request a spot itself.
            if (isReady(nendSpot(i))) continue;
            loadNendInter(nendSpot(i));
            return;
        }
        return;
    }
    if (code >= 1 && code <= 4)
        if (const int kind = kindOfSpot(spotId); kind != 0) adCounters().incAdKey(kind);
}

// --- The back-key exit -----------------------------------------------------------

void AdManager::setKeyReleased(eng::Node* node)
{
    // The earlier binding goes first, so one key release is not handled for two screens.
    removeKeyReleased();
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(keys, node);
    keyListener_ = eng::ListenerRegistration(dispatcher, keys);
}

void AdManager::removeKeyReleased() { keyListener_.remove(); }

void AdManager::onKeyReleased(eng::KeyCode code, eng::Event*)
{
    // Escape is the desktop's back key.
    const bool backKey = code == eng::KeyCode::KEY_BACK || code == eng::KeyCode::KEY_ESCAPE;
    if (!backKey || exiting_) return;
    // Set before the interstitial opens: further key presses while it is showing must not add a
    // second close handler or start a second save.
    exiting_ = true;
    const std::string exitSpot = imobileSpot(kImobileExitIndex);
    // With nothing loaded to show, no close would ever come: leave at once.
    if (!isReady(exitSpot) || exitRefused_) {
        exitApplication();
        return;
    }
    // Listens before showing, so the close event cannot come without a handler. After a refused
    // exit this branch is skipped, so the handler is not added again.
    listen(ImobileModule::kImobileInterClose, [this](eng::EventCustom*) { exitApplication(); });
    iMobileInterShow(exitSpot);
}

void AdManager::exitApplication()
{
    auto* store = StorageManager::getInstance();
    store->saveAndWait();
    // Read only after saveAndWait has returned, so that the answer includes the save just made.
    if (const std::string failure = store->getSaveFailure(); !failure.empty()) {
        // Ending now would lose what did not reach the disk: the game stays open.
        eng::log("the game stays open: its save before ending failed (" + failure + ")");
        // The state is complete before the event goes out: a screen handling it can call
        // takeExitRefusal straight away, and the back key already works again.
        exiting_ = false;
        exitRefused_ = true;
        exitRefusal_ = failure;
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kExitSaveFailedEvent);
        return;
    }
    eng::Director::getInstance()->end();
}

std::string AdManager::takeExitRefusal() { return std::exchange(exitRefusal_, {}); }

void AdManager::reset()
{
    // Listeners go before the maps are cleared, so no late result can write into the emptied
    // state.
    removeKeyReleased();
    removeListeners();
    ready_.clear();
    loading_.clear();
    iconViewId_ = 0;
    iconMenuViewId_ = 0;
    exiting_ = false;
    exitRefused_ = false;
    exitRefusal_.clear();
}
