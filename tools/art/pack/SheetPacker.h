#pragma once
// Packs trimmed frames into one sheet: each frame loses its fully transparent
// border, is placed with a transparent gap around it, and remembers where its
// trimmed part sat in the original picture (for the sheet's offsets).

#include "Image.h"

#include <optional>
#include <string>
#include <vector>

namespace pack {

struct Frame {
    std::string name;
    Image source;
    Rect trimmed; // the kept part, in the source's pixels (top-left origin)
    Rect placed;  // where the kept part went in the sheet
};

struct Sheet {
    Image texture;
    std::vector<Frame> frames; // in the order they were given
};

// Trims every frame so that its offset from the source centre is a whole number
// of pixels, then packs them into the smallest sheet (up to maxSide square) that
// holds them all. Nothing when they do not fit.
std::optional<Sheet> packSheet(std::vector<Frame> frames, int padding, int maxSide);

// The kept part of a source picture: its opaque bounds, grown by one pixel where
// needed so that the kept part and the source share a centre up to whole pixels.
Rect evenTrim(const Image& source);

} // namespace pack
