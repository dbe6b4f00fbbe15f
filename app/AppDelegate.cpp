/*
 * Connects the engine's lifecycle calls to the game's own services. A launch picks the design
 * size, sets up what lives across scenes (notices, back key, options listener) and then runs the
 * first scene. Leaving the screen pauses, marks the departure and saves; coming back resumes and
 * settles that mark, which a new launch does too if the earlier run ended in the background. The
 * remaining methods hand save, import and exit matters on to the services and return their texts.
 */
#include "app/AppDelegate.h"

#include "app/BackKeyQuestion.h"
#include "app/MuteMark.h"
#include "app/OptionsLayer.h"
#include "app/SaveActions.h"
#include "app/SaveNoticeLayer.h"
#include "app/SaveTransfer.h"
#include "app/TopScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/AdManager.h"
#include "services/NativeLink.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "state/StorageManager.h"
#include "widgets/GameEvents.h"

#include <cstdlib>

namespace {

// Analytics event rows of the lifecycle.
constexpr int kGatBackFromBackground = 3;
constexpr int kGatForeground = 4;
// The interstitial kind of launches and returns.
constexpr int kAdKindLaunch = 1;

// A run that ended in the background (or this one coming back) is reported once.
void reportReturnFromBackground()
{
    if (!progress().isWillEnterBackground()) return;
    gameData().sendGatEvent(kGatBackFromBackground);
    progress().offWillEnterBackground();
}

} // namespace

eng::Size AppDelegate::chooseDesignResolution(const eng::Size& windowSize)
{
    // A window without height counts as aspect 0 and so gets the tall design instead of a division
    // by zero.
    const float aspect = windowSize.height > 0.f ? windowSize.width / windowSize.height : 0.f;
    // The limit lies just under 2/3, so a 640 × 960 window (0.6667) already gets the short design,
    // while 1080 × 1920 (0.5625) gets the tall one.
    if (!NativeLink::isiPad() && aspect > 0.666f) return {640.f, 960.f};
    return {640.f, 1136.f};
}

bool AppDelegate::applicationDidFinishLaunching()
{
    auto* director = eng::Director::getInstance();
    const eng::Size design = chooseDesignResolution(director->getFrameSize());
    // Must come before the nodes below are made: MuteMark works out its position from the visible
    // size once, in its init.
    director->setDesignResolutionSize(design.width, design.height);

    NativeLink::initGoogleAnalytics();
    director->setNotificationNode(SaveNoticeLayer::create());
    eng::Node* notice = director->getNotificationNode();
    if (MuteMark* mark = MuteMark::create(); notice && mark) notice->addChild(mark);
    BackKeyQuestion::install();
    director->getEventDispatcher()->addCustomEventListener(events::kOpenOptions,
                                                           [](eng::EventCustom*) { OptionsLayer::open(); });
    if (const std::string& aside = eng::platform::PlayerSettings::current().setAsidePath; !aside.empty())
        SaveNoticeLayer::tell("設定のファイルが読めなかったため、はじめの設定にしました。\n" + aside);
    director->runWithScene(TopScene::createScene());
    SoundManager::getInstance()->preload();

    reportReturnFromBackground();
    // The main scene credits the time away on its first frame.
    progress().onWillEnterForeground();
    adCounters().reqAdInter(kAdKindLaunch);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    eng::Director::getInstance()->pause();
    eng::AudioEngine::getInstance().pauseBackgroundMusic();
    // Marked before the save, so that the mark is part of what is written and the next launch can
    // report the return if this run ends in the background.
    progress().onWillEnterBackground();
    // A program in the background may be stopped without another word.
    StorageManager::getInstance()->saveAndWait();
}

void AppDelegate::applicationWillEnterForeground()
{
    eng::Director::getInstance()->resume();
    eng::AudioEngine::getInstance().resumeBackgroundMusic();
    adCounters().reqAdInter(kAdKindLaunch);
    reportReturnFromBackground();
    progress().onWillEnterForeground();
    gameData().sendGatEvent(kGatForeground);
    SoundManager::getInstance()->preload();
}

void AppDelegate::applicationWillTerminate() { StorageManager::getInstance()->saveAndWait(); }

void AppDelegate::settlePendingWrites() { StorageManager::getInstance()->flush(); }
std::string AppDelegate::logFilePath() const
{
    // Only an absolute XDG_STATE_HOME counts: /var/s gives /var/s/peace/peace.log, while an empty
    // or relative value falls back to HOME. Without a HOME the path is empty.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/') return std::string(state) + "/peace/peace.log";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/.local/state/peace/peace.log";
}

std::string AppDelegate::getSaveFailure() const { return StorageManager::getInstance()->getSaveFailure(); }

std::string AppDelegate::takeRefusedExit() { return AdManager::getInstance()->takeExitRefusal(); }

std::string AppDelegate::exportSaveTo(const std::string& path) { return savetransfer::exportTo(path).failure; }

std::string AppDelegate::importSaveFrom(const std::string& path)
{
    // A file that yields no game ends here with its description; importGame is reached only with a
    // game that was read.
    const savearchive::ReadResult read = savearchive::readFile(path);
    if (!read.game) return savearchive::describe(read);
    return savetransfer::importGame(*read.game).failure;
}

void AppDelegate::fileDropped(const std::string& path) { saveactions::offerImport(path); }

eng::ValueMap AppDelegate::storeSnapshot() const { return StorageManager::getInstance()->snapshot(); }
