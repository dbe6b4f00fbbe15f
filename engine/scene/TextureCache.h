#pragma once
// Textures loaded from files, one per resolved path. The cache holds one reference
// to each; callers that keep a texture beyond the frame retain it themselves.

#include <string>
#include <unordered_map>

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of `filename` (resolved against the resource root), loading it on
    // first use; null when the file cannot be read. Borrowed from the cache. A
    // picture still on its way (LateFiles.h) gives a transparent texture of its size,
    // which shows the picture once the file is in.
    Texture* addImage(const std::string& filename);
    [[nodiscard]] Texture* getTextureForKey(const std::string& filename) const;

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& filename);
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    // Something let go of textures (a scene went down, a sheet lost its last user):
    // the next `dropUnusedIfReleased` drops the ones nobody holds any more, and with
    // them their uploaded copies. The director calls it before it walks a frame, when
    // no draw list of an earlier frame is read any more.
    void noteReleased() { released_ = true; }
    void dropUnusedIfReleased();
    void removeAllTextures();

    [[nodiscard]] size_t size() const { return textures_.size(); }
    // Calls `visit(texture)` for every texture held.
    template <class F> void forEachTexture(F visit) const
    {
        for (const auto& [path, texture] : textures_)
            visit(*texture);
    }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    ~TextureCache();
    void listenForArrivals();
    std::unordered_map<std::string, Texture*> textures_;
    bool listening_ = false;
    bool released_ = false;
};

} // namespace eng
