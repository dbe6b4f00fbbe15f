#pragma once
// A software-rendered picture with no window: what the headless host rasterises a
// `shot` into, and what tests look at. Needs no video driver.

#include "engine/render/Image.h"
#include "engine/render/SdlRasterizer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace eng {

class DrawList;

class OffscreenCanvas {
public:
    // Null when SDL cannot make the surface or the software renderer.
    static std::unique_ptr<OffscreenCanvas> create(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void draw(const DrawList& list, Color4B clearColor = {0, 0, 0, 255});
    [[nodiscard]] Image capture() const;
    bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] SdlRasterizer& rasterizer() { return *rasterizer_; }

private:
    OffscreenCanvas() = default;
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRasterizer> rasterizer_;
};

} // namespace eng
