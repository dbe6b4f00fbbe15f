#pragma once
// An accelerated SDL renderer with no display: a hidden window of SDL's offscreen
// video driver, drawn through EGL (Mesa's software GL where there is no GPU), so the
// rasteriser's GPU paths run in tests and benchmarks. "opengl" is what the desktop
// window gets on Linux, "opengles2" the renderer the browser build runs over WebGL.
// Header-only, as the benchmarks share it.

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRasterizer.h"

#include <SDL.h>
#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <memory>
#include <string>

namespace fixture {

class AcceleratedCanvas {
public:
    // Null, with the reason in `whyNot`, when `rendererName` cannot be made here.
    static std::unique_ptr<AcceleratedCanvas> create(const char* rendererName, int width, int height,
                                                     std::string& whyNot)
    {
        const DriverAllocations notOurs;
        // The offscreen driver whatever the environment asks for (tests ask for the
        // dummy one, which has no renderer but the software one).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            whyNot = std::string("no video: ") + SDL_GetError();
            return nullptr;
        }
        std::unique_ptr<AcceleratedCanvas> canvas(new AcceleratedCanvas());
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::strcmp(driver, "offscreen") != 0) {
            whyNot = std::string("video already runs on ") + (driver ? driver : "nothing");
            return nullptr;
        }
        canvas->window_ = SDL_CreateWindow("canvas", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        const int index = driverIndex(rendererName);
        if (canvas->window_ && index >= 0) canvas->renderer_ = SDL_CreateRenderer(canvas->window_, index, 0);
        SDL_RendererInfo info{};
        if (!canvas->renderer_ || SDL_GetRendererInfo(canvas->renderer_, &info) != 0 ||
            std::strcmp(info.name, rendererName) != 0) {
            whyNot = std::string("no ") + rendererName + " renderer: " + SDL_GetError();
            return nullptr;
        }
        canvas->rasterizer_ = std::make_unique<eng::SdlRasterizer>(canvas->renderer_);
        return canvas;
    }

    ~AcceleratedCanvas()
    {
        const DriverAllocations notOurs;
        rasterizer_.reset(); // its textures belong to the renderer
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    AcceleratedCanvas(const AcceleratedCanvas&) = delete;
    AcceleratedCanvas& operator=(const AcceleratedCanvas&) = delete;

    // Draws into the window's back buffer, as the desktop and browser hosts do.
    void draw(const eng::DrawList& list, eng::Color4B clearColor)
    {
        const DriverAllocations notOurs;
        rasterizer_->draw(list, clearColor);
    }
    // The back buffer as drawn (which also waits for the drawing to finish).
    [[nodiscard]] eng::Image capture() const { return rasterizer_->readPixels().value_or(eng::Image{}); }
    // Waits for the drawing to finish: reads one pixel back.
    void finish() const
    {
        uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    [[nodiscard]] eng::SdlRasterizer& rasterizer() { return *rasterizer_; }

private:
    AcceleratedCanvas() = default;

    // What the GL driver allocates while it starts, draws (its shaders and textures
    // come with first use) and stops is its own to keep, and Mesa keeps some until the
    // process ends: the sanitizer build's leak checker leaves it out. (The rasteriser's
    // own allocations are checked on the software canvas.)
    struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
        DriverAllocations() { __lsan_disable(); }
        ~DriverAllocations() { __lsan_enable(); }
#else
        DriverAllocations() {}  // NOLINT(modernize-use-equals-default): a scope guard, not unused
        ~DriverAllocations() {} // NOLINT(modernize-use-equals-default)
#endif
        DriverAllocations(const DriverAllocations&) = delete;
        DriverAllocations& operator=(const DriverAllocations&) = delete;
    };

    static int driverIndex(const char* name)
    {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
        }
        return -1;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<eng::SdlRasterizer> rasterizer_;
};

} // namespace fixture
