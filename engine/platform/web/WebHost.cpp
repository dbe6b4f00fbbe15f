#include "engine/platform/web/WebHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LateFiles.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SceneDump.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/BrowserUrlLauncher.h"
#include "engine/platform/web/FrameTimes.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInput.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <string>

namespace eng::platform {

namespace {

constexpr float LONGEST_FRAME_SECONDS = 0.25f;
constexpr const char* SAVE_DIRECTORY = "/save";
constexpr const char* RESOURCE_DIRECTORY = "/resources/";
// What the page fetches after the first frame (scripts/build-web writes the list).
constexpr const char* LATE_FILES_LIST = "/resources/late-files.txt";

// The page shows that it is still loading, or stops showing it.
EM_JS(void, tellPageAwaiting, (int awaiting), {
    if (Module.peaceAwaiting) Module.peaceAwaiting(awaiting != 0);
});

// Whether the frame shows a picture whose file is still on its way.
bool drawsAwaitedPicture(const DrawList& list)
{
    return std::any_of(list.steps().begin(), list.steps().end(), [](const DrawStep& step) {
        return step.kind == DrawStep::Kind::Quads && step.texture && step.texture->isAwaited();
    });
}

// The page's inner size in CSS pixels.
Size pageSize()
{
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size("body", &width, &height);
    if (width < 1.0 || height < 1.0) return {640.f, 1136.f};
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The largest canvas of the design's shape that fits the page, in CSS pixels.
Size canvasSizeFor(Size shape, Size page)
{
    // The tighter side decides. A 640 x 1136 shape on a 320 x 1000 page has scales 0.5 and about
    // 0.88, so the canvas is 320 x 568. The lower bound of 1 keeps the window from having a zero
    // side.
    const float scale = std::min(page.width / shape.width, page.height / shape.height);
    return {std::max(1.f, std::floor(shape.width * scale)), std::max(1.f, std::floor(shape.height * scale))};
}

// The browser has no input method window to place: typing arrives as text events.
class BrowserTextInput final : public ui::TextInput {
protected:
    void start(const Rect&) override { SDL_StartTextInput(); }
    void stop() override { SDL_StopTextInput(); }
};

class WebLoop {
public:
    WebLoop(Application& application, SDL_Window* window, SDL_Renderer* renderer, Size shape)
        : application_(application), window_(window), renderer_(renderer), rasterizer_(renderer), shape_(shape)
    {
    }

    // The browser's frame callback takes a plain function and a void pointer, so this static
    // version casts the pointer back to the loop.
    static void step(void* loop) { static_cast<WebLoop*>(loop)->step(); }

    FrameTimes& frameTimes() { return frameTimes_; }
    [[nodiscard]] bool hasLaunched() const { return launched_; }

    // Changes only the window size. The director learns of the new output size at the next frame,
    // through setFrameSize.
    void fitCanvas()
    {
        const Size canvas = canvasSizeFor(shape_, pageSize());
        SDL_SetWindowSize(window_, static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    }

    void pageHidden(bool hidden)
    {
        // Before the launch there is no running game to tell, and a repeated notice of the same
        // state is ignored, so enter-background and enter-foreground calls alternate.
        if (!launched_ || hidden == inBackground_) return;
        inBackground_ = hidden;
        if (hidden) {
            application_.applicationDidEnterBackground();
        } else {
            application_.applicationWillEnterForeground();
            // Restarts the frame timer, so that time spent hidden does not enter the next dt.
            last_ = SDL_GetPerformanceCounter();
        }
    }

    void pageClosing()
    {
        if (launched_) application_.applicationWillTerminate();
    }

private:
    void step()
    {
        // Until the launch succeeds nothing else runs, not even the event queue.
        if (!launched_ && !launch()) return;
        SDL_Event event;
        // The queue is emptied before the update, so the frame already reflects this step's input.
        while (SDL_PollEvent(&event))
            handle(event);
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::min(LONGEST_FRAME_SECONDS,
                                  static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency()));
        // Moved forward even in the background, where the step then ends without updating or
        // drawing.
        last_ = now;
        if (inBackground_) return;
        frame(dt);
        // Checked after the frame, because the game may ask to end during its update.
        if (Director::getInstance()->isEnding()) end();
    }

    // Waits for the saves to be loaded from the browser's storage, then starts the game.
    bool launch()
    {
        if (!browser_storage::isLoaded()) return false;
        launched_ = true;
        if (!browser_storage::loadFailure().empty())
            log("playing without the saved game, which the browser could not give back");
        setFrameSize();
        PlayerSettings::loadCurrent(FileUtils::getInstance().getWritablePath());
        if (!application_.applicationDidFinishLaunching()) {
            log("the game did not start");
            emscripten_cancel_main_loop();
            return false;
        }
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    Size outputPixels() const
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void setFrameSize()
    {
        const Size output = outputPixels();
        Director* director = Director::getInstance();
        // Runs every frame, so a resize is picked up without a separate notice; the comparison
        // leaves the director alone while the size is unchanged.
        if (!(output == director->getFrameSize())) director->setFrameSize(output.width, output.height);
    }

    void frame(float dt)
    {
        const double started = emscripten_get_now();
        Director* director = Director::getInstance();
        setFrameSize();
        const Size output = outputPixels();
        director->getEventDispatcher()->setViewHeight(director->getDesignResolutionSize().height);
        drawList_.setView(DrawList::showAllView(director->getDesignResolutionSize(), output), output);
        director->setRenderContext(&drawList_);
        director->drawScene(dt);
        const double gameDone = emscripten_get_now();
        rasterizer_.draw(drawList_);
        SDL_RenderPresent(renderer_);
        const double finished = emscripten_get_now();
        frameTimes_.add(finished - started, gameDone - started);
        tellPageAboutFiles();
    }

    // The page fetches the rest of the files once the first frame is out, and says
    // it is still loading while a frame shows a picture that has not arrived.
    void tellPageAboutFiles()
    {
        if (!framed_) {
            framed_ = true;
            EM_ASM({
                if (Module.peaceFirstFrame) Module.peaceFirstFrame();
            });
        }
        const bool awaiting = LateFiles::getInstance().anyAwaited() && drawsAwaitedPicture(drawList_);
        if (awaiting == showsAwaiting_) return;
        showsAwaiting_ = awaiting;
        tellPageAwaiting(awaiting ? 1 : 0);
    }

    // The back key's exit flow ends the game: a page cannot close itself, so the
    // frames stop and the page says how to come back.
    void end()
    {
        // The game is told first, while everything still runs; then the frames stop, and the
        // page's peaceEnded hook is called if it defined one.
        application_.applicationWillTerminate();
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.peaceEnded) Module.peaceEnded();
        });
    }

    // Mouse events come in window units, but the director converts from output pixels. With a
    // window 320 wide and an output 640 wide the scale is 2, so x = 100 becomes pixel 200. A zero
    // window size falls back to a scale of 1.
    Vec2 designFromWindow(float x, float y) const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const Size output = outputPixels();
        const float scaleX = width > 0 ? output.width / static_cast<float>(width) : 1.f;
        const float scaleY = height > 0 ? output.height / static_cast<float>(height) : 1.f;
        return Director::getInstance()->convertToDesign({x * scaleX, y * scaleY});
    }

    static void handleKey(const SDL_KeyboardEvent& key)
    {
        passGameKey(key);
        editTextField(key);
        if (key.type == SDL_KEYUP && key.keysym.sym == SDLK_ESCAPE) pressBack();
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: pointer_.mouse(event, [this](float x, float y) { return designFromWindow(x, y); }); break;
        case SDL_FINGERDOWN: pointer_.finger(event.tfinger, TouchPhase::Began, outputPixels()); break;
        case SDL_FINGERMOTION: pointer_.finger(event.tfinger, TouchPhase::Moved, outputPixels()); break;
        case SDL_FINGERUP: pointer_.finger(event.tfinger, TouchPhase::Ended, outputPixels()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (ui::TextInputReceiver* field = ui::TextInput::receiver()) field->insertText(event.text.text);
            break;
        default: break;
        }
    }

    Application& application_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlRasterizer rasterizer_;
    Size shape_;
    DrawList drawList_;
    FrameTimes frameTimes_;
    SdlPointer pointer_;
    Uint64 last_ = 0;
    bool launched_ = false;
    bool inBackground_ = false;
    bool framed_ = false;
    bool showsAwaiting_ = false;
};

// The one loop of the page, for the page's callbacks and the exported functions.
WebLoop* theLoop = nullptr;

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* change, void*)
{
    if (theLoop) theLoop->pageHidden(change->hidden != 0);
    // EM_FALSE leaves the event unconsumed, so the page's own handling goes on.
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*)
{
    if (theLoop) theLoop->fitCanvas();
    return EM_FALSE;
}

const char* onBeforeUnload(int, const void*, void*)
{
    if (theLoop) theLoop->pageClosing();
    // A null answer lets the page close without asking the player to confirm.
    return nullptr;
}

// The canvas, and a renderer for it (WebGL if the browser gives it, else in software).
SDL_Renderer* openRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Tried only when the accelerated renderer fails. If this one fails too, the caller gets null
    // and gives up.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

} // namespace

WebHost::WebHost(Application& application, const RunOptions& options) : application_(application), options_(options) {}

int WebHost::run()
{
    FileUtils::getInstance().setResourceRoot(RESOURCE_DIRECTORY);
    FileUtils::getInstance().setWritablePath(SAVE_DIRECTORY);
    if (FileUtils::getInstance().isFileExist(LATE_FILES_LIST))
        LateFiles::getInstance().expect(LATE_FILES_LIST, RESOURCE_DIRECTORY);
    browser_storage::open(SAVE_DIRECTORY);

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keys reach the page too (the browser's own shortcuts keep working).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    const Size shape = options_.windowSize.value_or(Size(640.f, 1136.f));
    const Size canvas = canvasSizeFor(shape, pageSize());
    SDL_Window* window = SDL_CreateWindow(application_.windowTitle().c_str(), 0, 0, static_cast<int>(canvas.width),
                                          static_cast<int>(canvas.height), SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? openRenderer(window) : nullptr;
    if (!renderer) {
        log(std::string("cannot draw into the page: ") + SDL_GetError());
        return 1;
    }
    SDL_StopTextInput();
    std::unique_ptr<SdlAudioEngine> audio = SdlAudioEngine::open();
    if (audio) AudioEngine::install(std::move(audio));
    ui::UrlLauncher::install(std::make_unique<BrowserUrlLauncher>());
    ui::TextInput::install(std::make_unique<BrowserTextInput>());

    // Lives as long as the page: the browser calls it every frame from now on.
    theLoop = new WebLoop(application_, window, renderer, shape);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibilityChange);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_beforeunload_callback(nullptr, onBeforeUnload);
    // Does not return: the frames run from the browser's frame callback.
    emscripten_set_main_loop_arg(WebLoop::step, theLoop, 0, EM_TRUE);
    return 0;
}

} // namespace eng::platform

// For the page's test and benchmark scripts: what the headless `dump` shows ("null"
// until the game has started), and the frame times measured so far. The texts stay
// valid until the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* peace_dump()
{
    // Static, so the returned pointer still refers to live text after the function ends.
    static std::string json;
    // Before the game starts the store must stay unread: it is loaded once, and the
    // saves are still on their way from the browser's storage.
    if (!eng::platform::theLoop || !eng::platform::theLoop->hasLaunched()) return "null";
    const eng::Director* director = eng::Director::getInstance();
    const eng::Application* application = eng::Application::getInstance();
    // With no application the store part of the dump is an empty map, and the scene is still
    // written.
    json = eng::platform::sceneDumpJson(
        director->getRunningScene(), application ? application->storeSnapshot() : eng::ValueMap(),
        eng::Clock::current().nowMs(), director->getOverlay(), director->getNotificationNode());
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* peace_frame_times()
{
    static std::string json;
    // An empty object stands for a loop that does not exist yet. Once it exists, the answer has
    // all its fields, with zeros until frames are measured.
    json = eng::platform::theLoop ? eng::platform::theLoop->frameTimes().json() : "{}";
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE void peace_frame_times_reset()
{
    if (eng::platform::theLoop) eng::platform::theLoop->frameTimes().reset();
}

// The page put the second package's files in place: pictures drawn transparent so
// far show, and music that waited starts.
EMSCRIPTEN_KEEPALIVE void peace_late_files_arrived() { eng::LateFiles::getInstance().arrived(); }

} // extern "C"
