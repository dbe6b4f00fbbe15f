/*
 * Keeps a picture's size for good and its pixels only as long as needed. decoded_ tells whether
 * image_ can be used as it stands, and ownsPixels_ whether it must be kept because no file can
 * replace it. Changes to the picture raise version_, which an uploader compares with the version
 * it last uploaded. Several const methods decode or release pixels, so a reference from getImage
 * is not a lasting snapshot.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/PictureSize.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace eng {

Texture* Texture::createWithFile(const std::string& fullPath)
{
    if (const auto size = pictureFileSize(fullPath)) {
        auto* texture = new Texture();
        texture->width_ = size->first;
        texture->height_ = size->second;
        texture->path_ = fullPath;
        texture->autorelease();
        return texture;
    }
    // When the header gives no size, the file is decoded whole to learn it.
    auto image = loadImageFile(fullPath);
    if (!image) return nullptr;
    Texture* texture = createWithImage(std::move(*image));
    if (texture) {
        texture->path_ = fullPath;
        // createWithImage marked the pixels as existing only in memory; these can be read again
        // from the path, so releasePixels may drop them.
        texture->ownsPixels_ = false;
    }
    return texture;
}

Texture* Texture::createWithImage(Image image)
{
    if (image.empty()) return nullptr;
    auto* texture = new Texture();
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->image_ = std::move(image);
    texture->decoded_ = true;
    texture->ownsPixels_ = true;
    texture->autorelease();
    return texture;
}

Texture* Texture::ofSize(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFillingIn(int width, int height, Color4B blank)
{
    Texture* texture = ofSize(width, height);
    if (!texture) return nullptr;
    // Starts with no rows yet counts as decoded, since there is no file to read; holdRows adds
    // rows as they are written.
    texture->image_ = Image(width, 0);
    texture->decoded_ = true;
    texture->ownsPixels_ = true;
    texture->fillingIn_ = true;
    texture->blank_ = blank;
    return texture;
}

void Texture::holdRows(int rows) const
{
    // Grown a band at a time, always a few rows past what was written, so what is
    // sampled around the last row written is still the blank.
    constexpr int kBand = 64;
    constexpr int kMargin = 4;
    // For 60 rows, (60 + 4 + 63) / 64 * 64 is 64; for 61 it is already 128, which keeps the
    // margin. The picture's height is the upper limit.
    const int held = std::min(height_, (rows + kMargin + kBand - 1) / kBand * kBand);
    if (held <= image_.height) return;
    const size_t before = image_.rgba.size();
    image_.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(held) * 4);
    for (size_t i = before; i < image_.rgba.size(); i += 4) {
        image_.rgba[i] = blank_.r;
        image_.rgba[i + 1] = blank_.g;
        image_.rgba[i + 2] = blank_.b;
        image_.rgba[i + 3] = blank_.a;
    }
    image_.height = held;
}

Texture* Texture::createAwaited(const std::string& fullPath, int width, int height)
{
    Texture* texture = ofSize(width, height);
    if (!texture) return nullptr;
    texture->path_ = fullPath;
    texture->awaited_ = true;
    return texture;
}

void Texture::fileArrived()
{
    if (!awaited_) return;
    awaited_ = false;
    image_ = Image();
    decoded_ = false;
    ++version_;
}

Texture::~Texture()
{
    if (upload_.owner) upload_.owner->forget(this);
}

const Image& Texture::getImage() const
{
    if (!decoded_) decode();
    if (fillingIn_) holdRows(height_); // asked for the whole picture
    return image_;
}

void Texture::decode() const
{
    decoded_ = true;
    if (awaited_) {
        image_ = Image(width_, height_);
        return;
    }
    std::optional<Image> image = loadImageFile(path_);
    // Sizes were handed out before decoding and uploads are created from them, so a picture of
    // another size is replaced by a transparent one of the measured size.
    if (image && image->width == width_ && image->height == height_) {
        image_ = std::move(*image);
    } else {
        if (image) logSizeChanged();
        image_ = Image(width_, height_);
    }
}

void Texture::withPixels(const std::function<void(const PixelView&)>& use) const
{
    if (!decoded_ && !awaited_) {
        // Stays false when the file cannot be read or its size differs; the transparent picture is
        // lent instead.
        bool used = false;
        readImageFile(path_, [&](const PixelView& pixels) {
            if (pixels.width != width_ || pixels.height != height_) {
                logSizeChanged();
                return;
            }
            use(pixels);
            used = true;
        });
        if (used) return;
        image_ = Image(width_, height_); // transparent, let go again below
        decoded_ = true;
    }
    if (!decoded_) decode(); // a picture still on its way: transparent until it comes
    use({image_.rgba.data(), image_.width, image_.height, image_.width * 4});
    releasePixels();
}

void Texture::logSizeChanged() const
{
    logOnce(path_ + "#size", "image: " + path_ + " changed its size since it was first read");
}

void Texture::releasePixels() const
{
    // Pixels without a file, or changed since loading, could not be recovered.
    if (ownsPixels_ || path_.empty() || !decoded_) return;
    image_ = Image();
    decoded_ = false;
}

void Texture::updatePixels(const Image& block, int x, int y)
{
    // The block covers only part of the picture, so the rest has to be in memory first. For a
    // picture filling in, rows are added before the blit so the block has somewhere to land.
    if (!decoded_) decode();
    if (fillingIn_) holdRows(y + block.height);
    image_.blit(block, x, y);
    ownsPixels_ = true;
    ++version_;
}

} // namespace eng
