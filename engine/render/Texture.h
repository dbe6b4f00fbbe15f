#pragma once
// A picture the renderer can draw: its size, and its pixels in memory when they are
// needed. Textures are reference counted; TextureCache keeps one reference to each
// file it loaded, sprites retain the texture they show.
//
// A PNG or WebP file is only measured when the texture is made (its header holds
// the size); its pixels are decoded the first time something asks for them, which is
// when a renderer uploads it. A renderer reads them through `withPixels`, which
// decodes a file for the length of the upload only and lets go of any memory copy
// of a file's pixels afterwards. So a headless run that never takes a picture
// decodes nothing, and a window keeps one copy of each sheet (the renderer's)
// instead of two, with no third one while it uploads.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/TextureUpload.h"

#include <functional>
#include <string>

namespace eng {

class Texture : public Ref {
public:
    // Autoreleased; null when the file cannot be read.
    static Texture* createWithFile(const std::string& fullPath);
    // Autoreleased; null for an empty image.
    static Texture* createWithImage(Image image);
    // A picture made in memory that fills in from the top (a glyph page): `width` x
    // `height` of `blank`, of which only the rows written so far (and a few below)
    // take memory. Autoreleased; null for an empty size.
    static Texture* createFillingIn(int width, int height, Color4B blank);
    // A picture whose file is still on its way (LateFiles.h), measured from the
    // list: transparent until `fileArrived`. Autoreleased; null for an empty size.
    static Texture* createAwaited(const std::string& fullPath, int width, int height);

    ~Texture() override;

    [[nodiscard]] int getPixelsWide() const { return width_; }
    [[nodiscard]] int getPixelsHigh() const { return height_; }
    [[nodiscard]] Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The pixels, decoded from the file first if need be. A file that no longer
    // decodes to its measured size gives transparent pixels (and is logged once).
    [[nodiscard]] const Image& getImage() const;
    // Lends the pixels to `use` for the length of the call: the memory copy when
    // there is one, else the file decoded for this call alone (transparent pixels
    // when it no longer decodes to its size). Nothing stays decoded afterwards
    // but the pixels that exist only in memory. A picture filling in lends the rows
    // it holds, which may be fewer than its height (the rest is still blank).
    void withPixels(const std::function<void(const PixelView&)>& use) const;
    // Whether the pixels are in memory now.
    [[nodiscard]] bool hasPixels() const { return decoded_; }
    // Lets the memory copy of a file's pixels go (textures made from pixels, or
    // changed since, keep theirs: there is nothing to decode them from).
    void releasePixels() const;
    // The file is in now: the next upload decodes it (and shows the real picture).
    void fileArrived();
    // Made before its file was in, which has not arrived since.
    [[nodiscard]] bool isAwaited() const { return awaited_; }
    // Where the texture came from ("" when made from pixels).
    [[nodiscard]] const std::string& getPath() const { return path_; }

    // Writes `block` at (x, y) (top-left origin); the renderer uploads again.
    void updatePixels(const Image& block, int x, int y);
    [[nodiscard]] uint64_t getVersion() const { return version_; }

    // For the renderer back end only.
    [[nodiscard]] TextureUpload& upload() const { return upload_; }

private:
    Texture() = default;
    // A new texture of that size and nothing else (autoreleased); null for an empty size.
    static Texture* ofSize(int width, int height);
    void decode() const;
    void logSizeChanged() const;
    // A picture filling in: holds at least `rows` rows from now on.
    void holdRows(int rows) const;

    mutable Image image_;
    mutable bool decoded_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    // The pixels exist only in memory (made from pixels, or changed since).
    bool ownsPixels_ = false;
    bool awaited_ = false;
    uint64_t version_ = 1;
    mutable TextureUpload upload_;
    // A picture filling in holds fewer rows than its height; the others are `blank_`.
    bool fillingIn_ = false;
    Color4B blank_;
};

} // namespace eng
