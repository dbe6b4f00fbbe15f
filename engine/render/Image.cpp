/*
 * Moves pictures between files and memory through SDL surfaces. Reading decodes with SDL_image,
 * converts to RGBA32 where needed and lends the rows to a callback; loadImageFile is the same read
 * with a callback that copies them. Saving wraps the image's bytes in a surface, encodes them into
 * a string through a custom stream, and only then writes the file, so a failed encode leaves the
 * destination untouched.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/io/PosixFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace eng {

namespace {

// An SDL stream that appends whatever is written to a string, so the picture is
// encoded in memory and written to its file with every error seen.
Sint64 growingSize(SDL_RWops* stream)
{
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

Sint64 growingSeek(SDL_RWops* stream, Sint64 offset, int whence)
{
    // Only asking where the end is (what the encoders do) is supported.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return growingSize(stream);
    return -1;
}

size_t growingRead(SDL_RWops* /*stream*/, void* /*data*/, size_t /*size*/, size_t /*count*/) { return 0; }

size_t growingWrite(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // Counted in items, not bytes; a smaller number would read as a failed write.
    return count;
}

int growingClose(SDL_RWops* stream)
{
    // Frees the stream only; the string belongs to encodePng.
    SDL_FreeRW(stream);
    return 0;
}

std::optional<std::string> encodePng(SDL_Surface* surface)
{
    std::string png;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::nullopt;
    stream->size = growingSize;
    stream->seek = growingSeek;
    stream->read = growingRead;
    stream->write = growingWrite;
    stream->close = growingClose;
    stream->hidden.unknown.data1 = &png;
    // The 1 hands the stream over to SDL_image, which closes it through growingClose, so it must
    // not be freed again here.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) return std::nullopt;
    return png;
}

} // namespace

void Image::blit(const Image& block, int x, int y)
{
    // A block 10 wide at x = -3 yields x0 = 0 and x1 = 7: seven pixels, read from block column 3
    // onwards.
    const int x0 = std::max(0, x);
    const int x1 = std::min(width, x + block.width);
    // Without this, a block wholly to one side would give a negative width, huge once cast to
    // size_t.
    if (x1 <= x0) return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    for (int row = std::max(0, y); row < std::min(height, y + block.height); ++row) {
        std::memcpy(pixel(x0, row), block.pixel(x0 - x, row - y), rowBytes);
    }
}

bool readImageFile(const std::string& path, const std::function<void(const PixelView&)>& use)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logOnce(path, "image: cannot read " + path + ": " + IMG_GetError());
        return false;
    }
    // From here rgba is either the loaded surface or its replacement, so just one surface is left
    // to free at the end.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            logOnce(path, "image: cannot convert " + path + ": " + SDL_GetError());
            return false;
        }
    }
    SDL_LockSurface(rgba);
    use({static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch});
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::optional<Image> loadImageFile(const std::string& path)
{
    std::optional<Image> image;
    readImageFile(path, [&image](const PixelView& pixels) {
        image.emplace(pixels.width, pixels.height);
        for (int row = 0; row < pixels.height; ++row) {
            // Rows are copied one at a time because pitch may be larger than width * 4, while
            // Image keeps no gap between rows.
            std::memcpy(image->pixel(0, row), pixels.rgba + static_cast<ptrdiff_t>(row) * pixels.pitch,
                        static_cast<size_t>(pixels.width) * 4);
        }
    });
    return image;
}

bool saveImagePng(const Image& image, const std::string& path)
{
    if (image.empty()) return false;
    // The surface borrows the image's bytes, so the image must outlive it, and freeing the surface
    // leaves them in place.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const auto png = encodePng(surface);
    SDL_FreeSurface(surface);
    if (!png) {
        log("image: cannot encode " + path + ": " + IMG_GetError());
        return false;
    }
    // Written with every error seen (a full disk shows only when the data goes out).
    if (!posix_file::writeWhole(path, *png)) {
        log("image: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace eng
