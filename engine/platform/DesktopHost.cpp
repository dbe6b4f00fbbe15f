#include "engine/platform/DesktopHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/LogFile.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SoftwareRasterThreads.h"
#include "engine/platform/WindowMode.h"
#include "engine/platform/WindowPlace.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UrlLauncher.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::platform {

namespace {

constexpr float SCREEN_MARGIN = 0.92f;
// The log file's size before it starts anew (the previous one is kept beside it).
constexpr std::size_t kLogFileBytes = 512 * 1024;
// A longer stall moves the game on by this much only: after two seconds without a frame, dt is
// still 0.25.
constexpr float LONGEST_FRAME_SECONDS = 0.25f;
// How long a minimised window sleeps between looks at its events.
constexpr int BACKGROUND_WAIT_MILLISECONDS = 250;

// The window in pixels, as the director and the draw list see it.
struct WindowMapping {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer's present waits for the display's vertical blank.
    bool vsync = false;
    // The processor draws (SDL's software renderer, or OpenGL without a graphics card).
    bool software = false;

    [[nodiscard]] Size outputPixels() const
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    // On a high-density display a window 640 units wide may have 1280 pixels, which gives 2. A
    // window without a size gives 1, so nobody divides by zero.
    [[nodiscard]] Vec2 pixelsPerWindowUnit() const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Size output = outputPixels();
        if (width <= 0 || height <= 0) return {1.f, 1.f};
        return {output.width / static_cast<float>(width), output.height / static_cast<float>(height)};
    }
    [[nodiscard]] Vec2 designFromWindow(float x, float y) const
    {
        // Mouse positions come in window units but the director converts from output pixels: at a
        // scale of 2, x = 100 is pixel 200.
        const Vec2 scale = pixelsPerWindowUnit();
        return Director::getInstance()->convertToDesign({x * scale.x, y * scale.y});
    }
};

// SDL's text input, with the IME's window placed under the field.
class SdlTextInput final : public ui::TextInput {
public:
    explicit SdlTextInput(const WindowMapping& mapping) : mapping_(mapping) {}

protected:
    void start(const Rect& designRect) override
    {
        const Director* director = Director::getInstance();
        const Rect& viewport = director->getViewport();
        const Size design = director->getDesignResolutionSize();
        const Vec2 unit = mapping_.pixelsPerWindowUnit();
        const float scale = director->getContentScale();
        SDL_Rect rect;
        rect.x = static_cast<int>((viewport.origin.x + designRect.origin.x * scale) / unit.x);
        // Design y grows upward and window y downward, so the field's top edge is measured from
        // the design's height: in a design 1136 high, a top at 1100 lies 36 units below the
        // viewport's upper edge. The division by the unit turns pixels back into the window units
        // SDL expects.
        rect.y = static_cast<int>((viewport.origin.y + (design.height - designRect.getMaxY()) * scale) / unit.y);
        rect.w = static_cast<int>(designRect.size.width * scale / unit.x);
        rect.h = static_cast<int>(designRect.size.height * scale / unit.y);
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }
    void stop() override { SDL_StopTextInput(); }

private:
    // A reference, so the mapping must outlive this object; DesktopHost::run uninstalls the text
    // input while its mapping still exists.
    const WindowMapping& mapping_;
};

void setFullscreen(SDL_Window* window, bool fullscreen)
{
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log(std::string("cannot change to or from fullscreen: ") + SDL_GetError());
}

// A window is opened at the place of its frame, while SDL reports where its inside
// begins: kept as the frame's place, it opens again where it stood.
WindowPlace placeOf(SDL_Window* window)
{
    WindowPlace place;
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window, &place.x, &place.y);
    place.x -= left;
    place.y -= top;
    SDL_GetWindowSize(window, &place.width, &place.height);
    return place;
}

class DesktopLoop {
public:
    DesktopLoop(Application& application, WindowMapping mapping, SdlRasterizer& rasterizer, FramePacer pacer,
                bool fpsFromCommandLine, WindowPlace windowed)
        : application_(application), mapping_(mapping), rasterizer_(rasterizer), pacer_(pacer),
          fpsFromCommandLine_(fpsFromCommandLine), windowed_(windowed)
    {
    }

    // The window's place when it last stood as a window (not fullscreen, minimised
    // or maximised), kept for the next start.
    [[nodiscard]] const WindowPlace& windowedPlace() const { return windowed_; }

    void run()
    {
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        while (!quitting_ && !Director::getInstance()->isEnding()) {
            SDL_Event event;
            if (inBackground_) {
                // Minimised: nothing is drawn, the loop only waits for the window to return.
                if (SDL_WaitEventTimeout(&event, BACKGROUND_WAIT_MILLISECONDS)) handle(event);
                last = SDL_GetPerformanceCounter();
                continue;
            }
            while (SDL_PollEvent(&event))
                handle(event);
            // The options screen may change the rate while the game runs.
            if (!fpsFromCommandLine_) pacer_.request(PlayerSettings::current().framesPerSecond);
            if (quitting_ || inBackground_) continue;
            const Uint64 now = SDL_GetPerformanceCounter();
            const auto dt = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
            last = now;
            frame(std::min(LONGEST_FRAME_SECONDS, dt));
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double sleep = pacer_.sleepAfter(spent);
            if (sleep > 0.0) SDL_Delay(static_cast<Uint32>(sleep * 1000.0));
        }
        if (quitting_) application_.applicationWillTerminate();
    }

private:
    void frame(float dt)
    {
        Director* director = Director::getInstance();
        const Size output = mapping_.outputPixels();
        // Comparing the size on each frame catches resizing, fullscreen and density changes alike
        // without a window event for them, and the director is told only when it differs.
        if (!(output == director->getFrameSize())) director->setFrameSize(output.width, output.height);
        director->getEventDispatcher()->setViewHeight(director->getDesignResolutionSize().height);
        drawList_.setShowAllView(director->getDesignResolutionSize(), output);
        // The director is handed a pointer into this loop; playInWindow sets it back to null once
        // the loop is gone.
        director->setRenderContext(&drawList_);
        director->drawScene(dt);
        rasterizer_.draw(drawList_);
        SDL_RenderPresent(mapping_.renderer);
    }

    void handleKey(const SDL_KeyboardEvent& key)
    {
        passGameKey(key);
        editTextField(key);
        const SDL_Keycode code = key.keysym.sym;
        const bool typing = ui::TextInput::receiver() != nullptr;
        if (key.type == SDL_KEYDOWN && !key.repeat) {
            if (code == SDLK_F11) toggleFullscreen();
            // While typing, M is a letter.
            if (code == SDLK_m && !typing && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) toggleMute();
        }
        if (key.type == SDL_KEYUP && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) pressBack();
    }

    void toggleFullscreen()
    {
        const bool fullscreen = (SDL_GetWindowFlags(mapping_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        WindowMode::setFullscreen(!fullscreen);
    }

    static void toggleMute()
    {
        PlayerSettings& settings = PlayerSettings::current();
        settings.muted = !settings.muted;
        settings.applyTo(AudioEngine::getInstance());
        PlayerSettings::saveCurrent();
    }

    void enterBackground()
    {
        // A window event and an application event can both report the same change; the flag lets
        // the game hear of it once.
        if (inBackground_) return;
        inBackground_ = true;
        application_.applicationDidEnterBackground();
    }

    void enterForeground()
    {
        // Maximising a visible window also ends up here, and then there is nothing to come back
        // from.
        if (!inBackground_) return;
        inBackground_ = false;
        application_.applicationWillEnterForeground();
    }

    void noteWindowedPlace()
    {
        const Uint32 flags = SDL_GetWindowFlags(mapping_.window);
        if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
        windowed_ = placeOf(mapping_.window);
    }

    void handleWindow(const SDL_WindowEvent& window)
    {
        if (window.event == SDL_WINDOWEVENT_MOVED || window.event == SDL_WINDOWEVENT_SIZE_CHANGED) noteWindowedPlace();
        if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) pacer_.setFocused(true);
        if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) pacer_.setFocused(false);
        if (window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
        // A window minimised while maximised comes back as maximised, not restored.
        if (window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_MAXIMIZED) enterForeground();
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
        case SDL_APP_WILLENTERFOREGROUND: enterForeground(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            pointer_.mouse(event, [this](float x, float y) { return mapping_.designFromWindow(x, y); });
            break;
        case SDL_FINGERDOWN: pointer_.finger(event.tfinger, TouchPhase::Began, mapping_.outputPixels()); break;
        case SDL_FINGERMOTION: pointer_.finger(event.tfinger, TouchPhase::Moved, mapping_.outputPixels()); break;
        case SDL_FINGERUP: pointer_.finger(event.tfinger, TouchPhase::Ended, mapping_.outputPixels()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (ui::TextInputReceiver* field = ui::TextInput::receiver()) field->insertText(event.text.text);
            break;
        case SDL_DROPFILE:
            if (event.drop.file) application_.fileDropped(event.drop.file);
            SDL_free(event.drop.file);
            break;
        case SDL_TEXTEDITING:
            if (ui::TextInputReceiver* field = ui::TextInput::receiver()) field->setComposition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT: // a composition too long for the fixed-size event
            if (ui::TextInputReceiver* field = ui::TextInput::receiver()) field->setComposition(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
        default: break;
        }
    }

    Application& application_;
    WindowMapping mapping_;
    SdlRasterizer& rasterizer_;
    FramePacer pacer_;
    bool fpsFromCommandLine_;
    DrawList drawList_;
    SdlPointer pointer_;
    WindowPlace windowed_;
    bool inBackground_ = false;
    bool quitting_ = false;
};

// Whether the processor draws: SDL's own software renderer, or an OpenGL whose driver
// rasterises on the processor (Mesa's llvmpipe, softpipe, swrast).
bool drawsInSoftware(const SDL_RendererInfo& info)
{
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* renderer = getString ? getString(kGlRenderer) : nullptr;
    if (!renderer) return false;
    const std::string name = reinterpret_cast<const char*>(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// The largest of the screens, in pixels.
Size largestScreen()
{
    Size largest;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        if (static_cast<float>(bounds.w) * bounds.h > largest.width * largest.height)
            largest = {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
    }
    return largest;
}

// The window and its renderer (accelerated if it can be, else in software).
std::optional<WindowMapping> openWindow(const WindowPlace& place, const std::string& title, bool fullscreen)
{
    WindowMapping mapping;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mapping.window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!mapping.window) {
        log(std::string("cannot open a window: ") + SDL_GetError());
        return std::nullopt;
    }
    mapping.renderer = SDL_CreateRenderer(mapping.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!mapping.renderer) mapping.renderer = SDL_CreateRenderer(mapping.window, -1, SDL_RENDERER_SOFTWARE);
    if (!mapping.renderer) {
        log(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(mapping.window);
        return std::nullopt;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(mapping.renderer, &info) == 0) {
        mapping.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        mapping.software = drawsInSoftware(info);
        log(std::string("drawing with SDL's ") + info.name + " renderer" + (mapping.vsync ? ", paced by vsync" : "") +
            (mapping.software ? ", in software" : ""));
    }
    // SDL starts with text input on; the keyboard opens only for a text field.
    SDL_StopTextInput();
    return mapping;
}

// The picture the window manager shows for the window, from the resources.
void setWindowIcon(SDL_Window* window, const std::string& path)
{
    if (path.empty()) return;
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    SDL_Surface* icon = IMG_Load(fullPath.c_str());
    // A missing or unreadable picture is only logged; the game runs without an icon.
    if (!icon) {
        log("no window icon at " + fullPath + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go right away.
    SDL_FreeSurface(icon);
}

int displayRefreshRate(SDL_Window* window)
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    // 0 stands for an unknown rate, as it does in SDL's own display mode.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Whether a window can be opened at all: a display server named in the
// environment, or a video driver chosen by hand.
bool displayNamed()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as not set.
        if (value && *value) return true;
    }
    return false;
}

constexpr const char* NO_DISPLAY = "no display: set DISPLAY or run with --headless";

// SDL falls back to drawing into memory when the display it was told of cannot be
// opened; a window nobody sees would play into the player's save folder unseen.
bool drawsOffscreen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    return name == "offscreen" || name == "dummy";
}

// The usable area of every screen.
std::vector<WindowPlace> usableScreens()
{
    std::vector<WindowPlace> screens;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0)
            screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return screens;
}

// Where the window opens: the size asked for on the command line, else where it
// stood last time if that is still on a screen, else a portrait window as tall as
// the first screen allows, centred.
WindowPlace windowPlace(const RunOptions& options, const std::optional<WindowPlace>& saved)
{
    constexpr int centred = SDL_WINDOWPOS_CENTERED;
    if (options.windowSize)
        return {centred, centred, static_cast<int>(options.windowSize->width),
                static_cast<int>(options.windowSize->height)};
    const std::vector<WindowPlace> screens = usableScreens();
    if (saved)
        if (std::optional<WindowPlace> place = placeOnScreens(*saved, screens)) return *place;
    const WindowPlace first = screens.empty() ? WindowPlace{0, 0, 1280, 1200} : screens.front();
    const Size size =
        portraitWindowSize({640.f, 1136.f}, {static_cast<float>(first.width), static_cast<float>(first.height)});
    return {centred, centred, static_cast<int>(size.width), static_cast<int>(size.height)};
}

// Launches the game and runs its frames until it ends; the exit status. The design
// resolution is chosen from the window's shape as a window, so a game started
// fullscreen has the same layout as one that goes fullscreen later.
int playInWindow(Application& application, const WindowMapping& mapping, const RunOptions& options,
                 const WindowPlace& windowed)
{
    int status = 0;
    SdlRasterizer rasterizer(mapping.renderer);
    Director::getInstance()->setFrameSize(static_cast<float>(windowed.width), static_cast<float>(windowed.height));
    if (application.applicationDidFinishLaunching()) {
        const FramePacer pacer(options.framesPerSecond, mapping.vsync, displayRefreshRate(mapping.window),
                               mapping.software);
        DesktopLoop loop(application, mapping, rasterizer, pacer, options.framesPerSecond.has_value(), windowed);
        loop.run();
        // A game that never stood as a window has no place of its own to keep.
        const WindowPlace& kept = loop.windowedPlace();
        if (!SDL_WINDOWPOS_ISCENTERED(kept.x) && !SDL_WINDOWPOS_ISUNDEFINED(kept.x)) {
            PlayerSettings::current().window = kept;
            PlayerSettings::saveCurrent();
        }
    } else {
        log("the game did not start");
        status = 1;
    }
    // Scenes go before the textures' uploads and the renderer they live in.
    Director::getInstance()->setRenderContext(nullptr);
    Director::getInstance()->reset();
    return status;
}

} // namespace

// Fits the design into the screen with its proportions kept and never enlarges it. A 640 by 1136
// design on a 1920 by 1040 screen is limited by height to 956.8 and becomes 539 by 956; on a 500
// by 2000 screen the width limit of 460 takes over and gives 460 by 816.
Size portraitWindowSize(Size design, Size usableScreen)
{
    if (design.width <= 0.f || design.height <= 0.f) return design;
    float height = std::min(design.height, usableScreen.height * SCREEN_MARGIN);
    float width = height * design.width / design.height;
    if (width > usableScreen.width * SCREEN_MARGIN) {
        width = usableScreen.width * SCREEN_MARGIN;
        height = width * design.height / design.width;
    }
    // Rounding down keeps the window within the limits, and the floor of 1 avoids asking for an
    // empty window.
    return {std::max(1.f, std::floor(width)), std::max(1.f, std::floor(height))};
}

DesktopHost::DesktopHost(Application& application, const RunOptions& options)
    : application_(application), options_(options)
{
}

int DesktopHost::run()
{
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Japanese compositions easily pass the 32 bytes of a plain editing event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!displayNamed()) {
        std::cerr << NO_DISPLAY << "\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << NO_DISPLAY << " (" << SDL_GetError() << ")\n";
        return 2;
    }
    if (drawsOffscreen()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        std::cerr << NO_DISPLAY << " (no display could be opened; SDL offers only its " << (driver ? driver : "no")
                  << " video driver)\n";
        SDL_Quit();
        return 2;
    }
    const std::string logPath = application_.logFilePath();
    if (!logPath.empty() && !startLogFile(logPath, kLogFileBytes)) log("cannot write the log file " + logPath);
    PlayerSettings::current() = PlayerSettings::load(FileUtils::getInstance().getWritablePath());
    const bool fullscreen = options_.fullscreen || PlayerSettings::current().fullscreen;
    WindowPlace place = windowPlace(options_, PlayerSettings::current().window);
    const bool threadsLimited = limitSoftwareRasterThreads(largestScreen(), {640.f, 1136.f});
    const std::optional<WindowMapping> mapping = openWindow(place, application_.windowTitle(), fullscreen);
    if (threadsLimited) withdrawSoftwareRasterThreads();
    if (!mapping) {
        SDL_Quit();
        return 1;
    }
    SDL_Window* window = mapping->window;
    WindowMode::install([window](bool on) { setFullscreen(window, on); }, fullscreen);
    setWindowIcon(mapping->window, application_.windowIconPath());
    std::unique_ptr<SdlAudioEngine> audio = SdlAudioEngine::open();
    if (audio) AudioEngine::install(std::move(audio));
    PlayerSettings::current().applyTo(AudioEngine::getInstance());
    ui::UrlLauncher::install(std::make_unique<ui::SystemBrowserLauncher>());
    ui::TextInput::install(std::make_unique<SdlTextInput>(*mapping));

    if (!fullscreen) place = placeOf(mapping->window);
    const int status = playInWindow(application_, *mapping, options_, place);

    ui::TextInput::install(nullptr);
    WindowMode::uninstall();
    AudioEngine::getInstance().end();
    SDL_DestroyRenderer(mapping->renderer);
    SDL_DestroyWindow(mapping->window);
    SDL_Quit();
    stopLogFile();
    return status;
}

} // namespace eng::platform
