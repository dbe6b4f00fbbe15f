#pragma once
// A picture the renderer can draw: its pixels in memory and their size. Textures
// are reference counted; TextureCache keeps one reference to each file it loaded,
// sprites retain the texture they show.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/TextureUpload.h"

#include <string>

namespace eng {

class Texture : public Ref {
public:
    // Autoreleased; null when the file cannot be read.
    static Texture* createWithFile(const std::string& fullPath);
    // Autoreleased; null for an empty image.
    static Texture* createWithImage(Image image);

    ~Texture() override;

    [[nodiscard]] int getPixelsWide() const { return image_.width; }
    [[nodiscard]] int getPixelsHigh() const { return image_.height; }
    [[nodiscard]] Size getContentSize() const
    {
        return {static_cast<float>(image_.width), static_cast<float>(image_.height)};
    }
    [[nodiscard]] const Image& getImage() const { return image_; }
    // Where the texture came from ("" when made from pixels).
    [[nodiscard]] const std::string& getPath() const { return path_; }

    // Writes `block` at (x, y) (top-left origin); the renderer uploads again.
    void updatePixels(const Image& block, int x, int y);
    [[nodiscard]] uint64_t getVersion() const { return version_; }

    // For the renderer back end only.
    [[nodiscard]] TextureUpload& upload() const { return upload_; }

private:
    Texture() = default;
    Image image_;
    std::string path_;
    uint64_t version_ = 1;
    mutable TextureUpload upload_;
};

} // namespace eng
