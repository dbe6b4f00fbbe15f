#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>

namespace eng {

void Image::blit(const Image& block, int x, int y)
{
    const int x0 = std::max(0, x);
    const int x1 = std::min(width, x + block.width);
    if (x1 <= x0) return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    for (int row = std::max(0, y); row < std::min(height, y + block.height); ++row) {
        std::memcpy(pixel(x0, row), block.pixel(x0 - x, row - y), rowBytes);
    }
}

std::optional<Image> loadImageFile(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logOnce(path, "image: cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logOnce(path, "image: cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.pixel(0, row), static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool saveImagePng(const Image& image, const std::string& path)
{
    if (image.empty()) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) log("image: cannot write " + path + ": " + IMG_GetError());
    return saved;
}

} // namespace eng
