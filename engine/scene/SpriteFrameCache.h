#pragma once
// Named frames of the loaded sprite sheets. A sheet is a PNG with a property list
// beside it: a root dict with `frames` (name -> `frame` "{{x,y},{w,h}}", `offset`
// "{x,y}", `rotated`, `sourceSize` "{w,h}", `sourceColorRect`) and `metadata`
// (`format` 2 or 3, `textureFileName`). Frames are added and removed by the file
// that brought them; the cache holds one reference to each frame.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class SpriteFrame;
class Texture;
struct Rect;
struct Vec2;
struct Size;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the sheet `plist` (resolved against the resource root) with the texture
    // its metadata names, beside the list. False when the list or the texture cannot
    // be read; loading a sheet twice is harmless.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with an explicit texture file.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    [[nodiscard]] bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Borrowed from the cache; null for an unknown name (logged once).
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    // Removes the frames that `plist` added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    [[nodiscard]] size_t size() const { return frames_.size(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool loadSheet(const std::string& plistPath, const std::string& texturePath);

    std::unordered_map<std::string, SpriteFrame*> frames_;
    // The frames each sheet added (compared, not retained: a later sheet may have
    // replaced a name, and its frame is not this sheet's to remove).
    std::unordered_map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>> framesOfFile_;
};

// Parsers of the list's geometry texts; nothing when the text is not of the form.
std::optional<Vec2> parseSheetPoint(const std::string& text);
std::optional<Size> parseSheetSize(const std::string& text);
std::optional<Rect> parseSheetRect(const std::string& text);

} // namespace eng
