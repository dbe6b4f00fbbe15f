/*
 * Renders draw lists in memory without a window. create pairs an RGBA surface with a software
 * renderer that draws into it; draw runs a list through the rasterizer, and capture copies out
 * whatever the surface then holds.
 */
#include "engine/render/OffscreenCanvas.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <cstring>

namespace eng {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height)
{
    // Owned from the start, so an early return below runs the destructor, which frees whatever was
    // already made.
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
    canvas->width_ = width;
    canvas->height_ = height;
    canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas->surface_) {
        log(std::string("render: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    canvas->renderer_ = SDL_CreateSoftwareRenderer(canvas->surface_);
    if (!canvas->renderer_) {
        log(std::string("render: cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    canvas->rasterizer_ = std::make_unique<SdlRasterizer>(canvas->renderer_);
    return canvas;
}

OffscreenCanvas::~OffscreenCanvas()
{
    rasterizer_.reset(); // its textures belong to the renderer
    // The renderer goes before the surface, because it draws into the surface's memory.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const DrawList& list, Color4B clearColor)
{
    rasterizer_->draw(list, clearColor);
    // SDL may queue drawing commands; presenting carries them out, so capture sees the finished
    // frame.
    SDL_RenderPresent(renderer_);
}

Image OffscreenCanvas::capture() const
{
    // An independent copy, so later draws do not change it.
    Image image(width_, height_);
    SDL_LockSurface(surface_);
    for (int row = 0; row < height_; ++row) {
        std::memcpy(image.pixel(0, row), static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(surface_);
    return image;
}

bool OffscreenCanvas::savePng(const std::string& path) const { return saveImagePng(capture(), path); }

} // namespace eng
