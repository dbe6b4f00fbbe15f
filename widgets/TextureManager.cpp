/*
 * Counts the users of each sprite sheet and touches the frame cache only when a count leaves 0 or
 * returns to it. Each addTexture() therefore needs one matching removeTexture().
 */
#include "widgets/TextureManager.h"

#include "engine/scene/SpriteFrameCache.h"

TextureManager* TextureManager::getInstance()
{
    // Never destroyed: sprites that go with the last scene at exit still hand their
    // sheets back.
    static auto* instance = new TextureManager();
    return instance;
}

void TextureManager::addTexture(const std::string& path)
{
    // A path not seen before is entered here with a count of 0.
    int& count = counts_[path];
    if (count == 0) eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(path);
    ++count;
}

void TextureManager::removeTexture(const std::string& path)
{
    const auto it = counts_.find(path);
    // An unmatched removal stops here, so a count cannot fall below 0.
    if (it == counts_.end() || it->second == 0) return;
    if (it->second == 1) eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(path);
    if (--it->second == 0) counts_.erase(it);
}

void TextureManager::removeAllTextures()
{
    // Each sheet is removed once, however many users it has.
    for (const auto& [path, count] : counts_)
        if (count != 0) eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(path);
    counts_.clear();
}

int TextureManager::getCount(const std::string& path) const
{
    // Looking up with find() keeps a mere question from adding an entry.
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}
