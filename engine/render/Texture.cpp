#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/PictureSize.h"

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
    auto image = loadImageFile(fullPath);
    if (!image) return nullptr;
    Texture* texture = createWithImage(std::move(*image));
    if (texture) {
        texture->path_ = fullPath;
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

Texture* Texture::createAwaited(const std::string& fullPath, int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->path_ = fullPath;
    texture->awaited_ = true;
    texture->autorelease();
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
    if (ownsPixels_ || awaited_ || path_.empty() || !decoded_) return;
    image_ = Image();
    decoded_ = false;
}

void Texture::updatePixels(const Image& block, int x, int y)
{
    if (!decoded_) decode();
    image_.blit(block, x, y);
    ownsPixels_ = true;
    ++version_;
}

} // namespace eng
