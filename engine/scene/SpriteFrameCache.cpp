/*
 * Reads sprite sheet lists into frames kept by name, and remembers which list brought which frame.
 * Both loading calls resolve their paths and meet in loadSheet, which parses each frame's dict,
 * builds the frame on the shared texture and stores it through addSpriteFrame. Two maps work
 * together: frames_ owns one reference per name, while framesOfFile_, keyed by the resolved list
 * path, marks a list as loaded and tells removal which names to look at.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <cstdlib>

namespace eng {

namespace {

// The numbers of a "{{1,2},{3,4}}"-style text, if there are exactly `count`.
std::optional<std::vector<float>> numbersIn(const std::string& text, size_t count)
{
    // Braces, commas and spaces are skipped wherever they stand, so only the numbers and their
    // count are checked: "{{2,3},{40,50}}" gives 2, 3, 40, 50. Empty text yields no numbers and
    // fails the count.
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    while (*cursor) {
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        if (end == cursor) return std::nullopt;
        numbers.push_back(value);
        cursor = end;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

const Value& field(const ValueMap& map, const char* key)
{
    // The result can refer into `map`, so the map has to outlive it.
    const auto found = map.find(key);
    return found == map.end() ? Value::Null : found->second;
}

std::string directoryOf(const std::string& path)
{
    // The slash is kept, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
    // a bare name gives an empty string.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame's dict in format 2 (or 1) or 3; nothing when its geometry is unreadable.
SpriteFrame* frameFromDict(Texture* texture, const ValueMap& dict)
{
    // The keys are chosen by what the frame's own dict holds, not by the format number in the
    // metadata.
    const bool format3 = dict.count("textureRect") != 0;
    const auto rect = parseSheetRect(field(dict, format3 ? "textureRect" : "frame").asString());
    if (!rect) return nullptr;
    const auto offset = parseSheetPoint(field(dict, format3 ? "spriteOffset" : "offset").asString());
    const auto source = parseSheetSize(field(dict, format3 ? "spriteSourceSize" : "sourceSize").asString());
    const bool rotated = field(dict, format3 ? "textureRotated" : "rotated").asBool();
    // Only the rectangle is required. A missing or unreadable offset counts as centred, and a
    // missing source size as untrimmed.
    return SpriteFrame::create(texture, *rect, rotated, offset.value_or(Vec2::ZERO), source.value_or(rect->size));
}

} // namespace

std::optional<Vec2> parseSheetPoint(const std::string& text)
{
    const auto n = numbersIn(text, 2);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Size> parseSheetSize(const std::string& text)
{
    const auto n = numbersIn(text, 2);
    if (!n) return std::nullopt;
    return Size{(*n)[0], (*n)[1]};
}

std::optional<Rect> parseSheetRect(const std::string& text)
{
    const auto n = numbersIn(text, 4);
    if (!n) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    const std::string plistPath = FileUtils::getInstance().fullPathForFilename(plist);
    const ValueMap root = plist::readFile(plistPath);
    const Value& metadata = field(root, "metadata");
    std::string textureName =
        metadata.getType() == Value::Type::MAP ? field(metadata.asValueMap(), "textureFileName").asString() : "";
    // Without a texture name, the list's own name is used: for "ui/menu.plist" the directory takes
    // 3 characters and the dot is at 7, so 4 characters, "menu", are cut out and become
    // "menu.png".
    if (textureName.empty()) {
        const size_t dot = plistPath.find_last_of('.');
        textureName =
            plistPath.substr(directoryOf(plistPath).size(),
                             dot == std::string::npos ? std::string::npos : dot - directoryOf(plistPath).size()) +
            ".png";
    }
    return loadSheet(plistPath, directoryOf(plistPath) + textureName);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return loadSheet(FileUtils::getInstance().fullPathForFilename(plist),
                     FileUtils::getInstance().fullPathForFilename(textureFile));
}

bool SpriteFrameCache::loadSheet(const std::string& plistPath, const std::string& texturePath)
{
    // The key is the resolved path, so the loaded check and removal must resolve their argument
    // the same way to find it.
    if (framesOfFile_.count(plistPath)) return true;
    const ValueMap root = plist::readFile(plistPath);
    const Value& frames = field(root, "frames");
    if (frames.getType() != Value::Type::MAP) {
        logOnce(plistPath, "sheet: no frames in " + plistPath);
        return false;
    }
    Texture* texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) return false;

    // The entry is made only once list and texture are there, so a failed load can be tried again.
    // Unreadable frames are skipped one by one and do not stop the sheet from counting as loaded.
    auto& added = framesOfFile_[plistPath];
    for (const auto& [name, value] : frames.asValueMap()) {
        SpriteFrame* frame = value.getType() == Value::Type::MAP ? frameFromDict(texture, value.asValueMap()) : nullptr;
        if (!frame) {
            logOnce(plistPath + "#" + name, "sheet: unreadable frame " + name + " in " + plistPath);
            continue;
        }
        addSpriteFrame(frame, name);
        added.emplace_back(name, frame);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return framesOfFile_.count(FileUtils::getInstance().fullPathForFilename(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) return;
    // Retaining before the old frame is released keeps the frame alive when it is added again
    // under the name it already has.
    frame->retain();
    auto [slot, inserted] = frames_.try_emplace(name, frame);
    if (!inserted) {
        slot->second->release();
        slot->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto found = frames_.find(name);
    if (found != frames_.end()) return found->second;
    logOnce("frame:" + name, "sheet: no frame named " + name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const auto file = framesOfFile_.find(FileUtils::getInstance().fullPathForFilename(plist));
    if (file == framesOfFile_.end()) return;
    for (const auto& [name, frame] : file->second) {
        const auto found = frames_.find(name);
        // A name is removed only while it still maps to this sheet's frame. If sheet B replaced
        // "hero" from sheet A, removing A leaves B's "hero" in place.
        if (found != frames_.end() && found->second == frame) removeSpriteFrameByName(name);
    }
    framesOfFile_.erase(file);
    // Comes after the releases above, since each frame held a reference to the texture.
    TextureCache::getInstance().noteReleased(); // the sheet's picture may have no user left
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    const auto found = frames_.find(name);
    if (found == frames_.end()) return;
    found->second->release();
    frames_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Sprites showing a frame hold their own reference and keep it. Clearing both maps also lets
    // every sheet be loaded anew.
    for (auto& [name, frame] : frames_)
        frame->release();
    frames_.clear();
    framesOfFile_.clear();
}

} // namespace eng
