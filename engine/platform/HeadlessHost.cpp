/*
 * Runs the game without a window, driven by a script. The constructor installs a virtual clock,
 * silent audio and a draw list as the director's render context; run() then launches the
 * application and hands this object to a ScriptDriver, which reads commands from a file or
 * standard input. Frames advance the clock by a fixed step and fill the draw list, which saveShot
 * paints onto an offscreen canvas. Methods that can fail return a message, empty on success.
 */
#include "engine/platform/HeadlessHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/ProgramName.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PosixFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SceneDump.h"
#include "engine/platform/ScriptDriver.h"
#include "engine/platform/SocialPostAnswers.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UrlLauncher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace eng::platform {

namespace {

constexpr double FRAME_SECONDS = 1.0 / ScriptDriver::FRAMES_PER_SECOND;

} // namespace

HeadlessHost::HeadlessHost(Application& application, const RunOptions& options)
    : application_(application), options_(options)
{
    // A given start time makes runs repeatable, and 0 counts as given because presence is tested,
    // not the value. Otherwise the real time is read once, here.
    clock_ = std::make_shared<VirtualClock>(options.startTimeMs ? *options.startTimeMs : RealClock().nowMs());
    Clock::install(clock_);
    AudioEngine::install(std::make_unique<SilentAudioEngine>());
    // Loaded before WindowMode is installed, which takes its initial fullscreen state from these
    // settings.
    PlayerSettings::loadCurrent(FileUtils::getInstance().getWritablePath());
    // No window to switch: the headless game shows and keeps the choice as the desktop's does.
    WindowMode::install([](bool) {}, PlayerSettings::current().fullscreen);
    ui::UrlLauncher::install(std::make_unique<ui::RecordingUrlLauncher>());
    // The queue is process-wide, so answers left by an earlier host would otherwise reach this
    // game.
    SocialPostAnswers::getInstance().clear();
    const Size window = options.windowSize.value_or(Size(640.f, 1136.f));
    Director::getInstance()->setFrameSize(window.width, window.height);
    Director::getInstance()->setRenderContext(&drawList_);
}

HeadlessHost::~HeadlessHost()
{
    // Scenes go down now, while every service their nodes may call on still lives;
    // left to the end of the program they would outlive some of them.
    Director::getInstance()->reset();
    // The director holds a pointer to drawList_, a member that dies with this object.
    Director::getInstance()->setRenderContext(nullptr);
    WindowMode::uninstall();
    Clock::install(nullptr);
}

int HeadlessHost::run()
{
    // The script is opened before the game starts, so a wrong one changes nothing.
    const bool fromInput = options_.scriptPath.empty() || options_.scriptPath == "-";
    std::ifstream script;
    if (!fromInput) {
        // The error_code overload does not throw: a missing path yields false here and is reported
        // by the open below. Directories need their own test because opening one for reading can
        // succeed on POSIX and fail only at the first read.
        std::error_code error;
        if (std::filesystem::is_directory(options_.scriptPath, error)) {
            std::cerr << programName() << ": the script " << options_.scriptPath << " is a directory\n";
            return kUnreadableScriptStatus;
        }
        script.open(options_.scriptPath);
        if (!script) {
            std::cerr << programName() << ": cannot read the script " << options_.scriptPath << ": "
                      << std::strerror(errno) << "\n";
            return kUnreadableScriptStatus;
        }
    }
    if (!application_.applicationDidFinishLaunching()) {
        std::cerr << programName() << ": the game did not start\n";
        return 1;
    }
    ScriptDriver driver(*this, std::cout, options_.scriptExtensions);
    driver.run(fromInput ? std::cin : script);
    // A script that ran to its end still gives a failing status if a save on exit was lost.
    return driver.hasLostAnExitSave() ? kExitSaveFailedStatus : 0;
}

// Both sizes are read anew for each frame, so a changed window or design size takes effect at the
// next one.
void HeadlessHost::updateView()
{
    Director* director = Director::getInstance();
    const Size output = director->getFrameSize();
    drawList_.setShowAllView(director->getDesignResolutionSize(), output);
    director->getEventDispatcher()->setViewHeight(director->getDesignResolutionSize().height);
}

void HeadlessHost::runFrame()
{
    // Once the game is over the clock stands still too, not just the drawing.
    if (quit_ || hasGameEnded()) return;
    // Advanced before the scene runs, so code that reads the clock during the frame sees the
    // frame's own time.
    clock_->advance(FRAME_SECONDS);
    updateView();
    Director::getInstance()->drawScene(static_cast<float>(FRAME_SECONDS));
    frameBuilt_ = true;
}

void HeadlessHost::touchDown(int finger, Vec2 point)
{
    Director::getInstance()->getEventDispatcher()->dispatchTouch(TouchPhase::Began, finger, point);
}

void HeadlessHost::touchMove(int finger, Vec2 point)
{
    Director::getInstance()->getEventDispatcher()->dispatchTouch(TouchPhase::Moved, finger, point);
}

void HeadlessHost::touchUp(int finger, Vec2 point)
{
    Director::getInstance()->getEventDispatcher()->dispatchTouch(TouchPhase::Ended, finger, point);
}

void HeadlessHost::backKey() { Director::getInstance()->getEventDispatcher()->dispatchBackKey(); }

// Press and release arrive in one call with no frame between them, so the key is never held across
// a frame.
void HeadlessHost::pressKey(KeyCode code)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(code, true);
    dispatcher->dispatchKey(code, false);
}

std::string HeadlessHost::enterBackground()
{
    application_.applicationDidEnterBackground();
    return application_.getSaveFailure();
}

void HeadlessHost::enterForeground() { application_.applicationWillEnterForeground(); }

// Moves the clock without running a frame. After advancing 3600 seconds the clock reads an hour
// later, yet the next drawScene is still passed a single FRAME_SECONDS.
void HeadlessHost::advanceClock(double seconds) { clock_->advance(seconds); }

std::string HeadlessHost::saveShot(const std::string& path)
{
    Director* director = Director::getInstance();
    if (!frameBuilt_) {
        // Nothing has been drawn yet: walk the scene as it stands.
        updateView();
        // Visited from back to front: scene, overlay, notification. No time passes, and
        // frameBuilt_ stays false, so another shot before the first frame walks the scene again.
        drawList_.beginFrame();
        if (Scene* scene = director->getRunningScene()) scene->visit(drawList_, AffineTransform::IDENTITY);
        if (Node* overlay = director->getOverlay()) overlay->visit(drawList_, AffineTransform::IDENTITY);
        if (Node* notice = director->getNotificationNode()) notice->visit(drawList_, AffineTransform::IDENTITY);
        drawList_.endFrame();
    }
    const Size output = director->getFrameSize();
    const int width = static_cast<int>(output.width);
    const int height = static_cast<int>(output.height);
    // The canvas is kept between shots and remade only when the frame size, cut to whole pixels,
    // differs.
    if (!canvas_ || canvas_->width() != width || canvas_->height() != height) {
        canvas_ = OffscreenCanvas::create(width, height);
        if (!canvas_) return "cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height);
    }
    canvas_->draw(drawList_);
    if (!canvas_->savePng(path)) return "cannot write " + path;
    return {};
}

std::string HeadlessHost::saveDump(const std::string& path, const std::vector<std::string>& classesLeftOut)
{
    const Director* director = Director::getInstance();
    const std::string json =
        sceneDumpJson(director->getRunningScene(), application_.storeSnapshot(), Clock::current().nowMs(),
                      director->getOverlay(), director->getNotificationNode(), classesLeftOut);
    // A FIFO or a device named as the dump is refused rather than waited on.
    if (!posix_file::writeWhole(path, json + '\n')) return "cannot write " + path + " (a regular file is needed)";
    return {};
}

// Inserts the whole text at once and then closes the keyboard, so a second call needs a field to
// be opened for editing again.
std::string HeadlessHost::typeText(const std::string& text)
{
    ui::TextInputReceiver* field = ui::TextInput::receiver();
    if (!field) return "no text field is being edited";
    field->insertText(text);
    field->closeKeyboard();
    return {};
}

void HeadlessHost::queueSocialPostAnswer(bool succeeds) { SocialPostAnswers::getInstance().queue(succeeds); }

std::string HeadlessHost::quit()
{
    // Only the first call can report a failed save; later ones return empty. The flag is set
    // before the terminate hook, so a nested call cannot run the hook twice. A game that ended by
    // itself does not get the hook here.
    if (quit_) return {};
    quit_ = true;
    if (hasGameEnded()) return {};
    application_.applicationWillTerminate();
    return application_.getSaveFailure();
}

void HeadlessHost::crash()
{
    // Writes already under way are finished first, so what is on disk does not depend on timing.
    // Buffered C output is flushed because SIGKILL would discard it.
    application_.settlePendingWrites();
    std::fflush(nullptr);
    // As a kill does: no destructor, no exit handler, no save on the way out.
    std::raise(SIGKILL);
    // Reached only if the signal could not be raised; 137 is 128 + 9, the status a shell reports
    // for SIGKILL.
    std::_Exit(137);
}

std::string HeadlessHost::takeRefusedExit() { return application_.takeRefusedExit(); }

bool HeadlessHost::hasGameEnded() const { return Director::getInstance()->isEnding(); }

} // namespace eng::platform
