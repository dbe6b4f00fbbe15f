/*
 * Creates textures from files or ready pixels, and raises a version number whenever the pixels are
 * written.
 */
#include "engine/scene/Texture.h"

#include <utility>

namespace eng {

Texture* Texture::createWithFile(const std::string& fullPath)
{
    auto image = loadImageFile(fullPath);
    if (!image) return nullptr;
    Texture* texture = createWithImage(std::move(*image));
    if (texture) texture->path_ = fullPath;
    return texture;
}

Texture* Texture::createWithImage(Image image)
{
    if (image.empty()) return nullptr;
    auto* texture = new Texture();
    texture->image_ = std::move(image);
    texture->autorelease();
    return texture;
}

Texture::~Texture()
{
    // The upload's owner is told before this address becomes invalid; a texture without an owner
    // has nobody to notify.
    if (upload_.owner) upload_.owner->forget(this);
}

void Texture::updatePixels(const Image& block, int x, int y)
{
    image_.blit(block, x, y);
    ++version_;
}

} // namespace eng
