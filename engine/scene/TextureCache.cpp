/*
 * Maps each resolved file path to a single texture, loading it on a miss and answering repeated
 * requests from the map. Each entry owns one reference, so every removal pairs an erase or clear
 * with a release. A file that is still awaited is entered as a placeholder, and one shared
 * listener later passes the arrival on to the held textures.
 */
#include "engine/scene/TextureCache.h"

#include "engine/io/FileUtils.h"
#include "engine/io/LateFiles.h"
#include "engine/render/Texture.h"

namespace eng {

TextureCache& TextureCache::getInstance()
{
    static TextureCache instance;
    return instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& filename)
{
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;
    Texture* texture = nullptr;
    if (const auto size = LateFiles::getInstance().awaitedPictureSize(path)) {
        texture = Texture::createAwaited(path, size->first, size->second);
        listenForArrivals();
    } else {
        texture = Texture::createWithFile(path);
    }
    // A failed load is not stored, so the next request for the same path tries again.
    if (!texture) return nullptr;
    // The map holds plain pointers, so the entry needs its own reference to keep the texture
    // alive.
    texture->retain();
    textures_.emplace(path, texture);
    return texture;
}

void TextureCache::listenForArrivals()
{
    // Without this flag each awaited picture would add another listener, and one arrival would
    // reach every texture several times.
    if (listening_) return;
    listening_ = true;
    // The cache lives as long as the program, so it never stops listening.
    LateFiles::getInstance().addArrivalListener([this] {
        for (auto& [path, texture] : textures_)
            texture->fileArrived();
    });
}

Texture* TextureCache::getTextureForKey(const std::string& filename) const
{
    const auto found = textures_.find(FileUtils::getInstance().fullPathForFilename(filename));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture* texture)
{
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& filename)
{
    const auto found = textures_.find(FileUtils::getInstance().fullPathForFilename(filename));
    if (found == textures_.end()) return;
    found->second->release();
    textures_.erase(found);
}

void TextureCache::removeUnusedTextures()
{
    std::erase_if(textures_, [](const auto& entry) {
        // A count of 1 means the cache's own reference is the last one left.
        if (entry.second->getReferenceCount() != 1) return false;
        entry.second->release();
        return true;
    });
}

void TextureCache::dropUnusedIfReleased()
{
    if (!released_) return;
    // Cleared before the sweep, so a release noted while textures are being dropped still counts
    // for the next call.
    released_ = false;
    removeUnusedTextures();
}

void TextureCache::removeAllTextures()
{
    for (auto& [path, texture] : textures_)
        texture->release();
    textures_.clear();
}

} // namespace eng
