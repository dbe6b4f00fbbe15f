/*
 * packSheet trims the frames, tries sheet sizes until tryPack places them all, then cuts the
 * unused height and copies the pixels in.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <stb_rect_pack.h>

namespace pack {
namespace {

// Grows [start, start + length) by one pixel inside [0, total) so that
// total - length becomes even.
void evenSpan(int& start, int& length, int total)
{
    if ((total - length) % 2 == 0) return;
    // With total 10, start 2 and length 5 the difference is odd, so length becomes 6.
    if (start + length < total)
        ++length;
    else {
        // The span touches the far edge here, and an odd difference means it is shorter than
        // total, so start is at least 1.
        --start;
        ++length;
    }
}

bool tryPack(std::vector<Frame>& frames, int padding, int width, int height)
{
    std::vector<stbrp_rect> rects(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        // The id leads each placed rectangle back to its frame.
        rects[i].id = static_cast<int>(i);
        rects[i].w = frames[i].trimmed.w + padding * 2;
        rects[i].h = frames[i].trimmed.h + padding * 2;
    }
    // One node per column lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0) return false;
    for (const auto& rect : rects) {
        auto& frame = frames[static_cast<size_t>(rect.id)];
        // The packed rectangle includes padding on both sides, so with padding 2 neighbours are at
        // least 4 pixels apart.
        frame.placed = {rect.x + padding, rect.y + padding, frame.trimmed.w, frame.trimmed.h};
    }
    return true;
}

} // namespace

Rect evenTrim(const Image& source)
{
    Rect kept = source.opaqueBounds();
    evenSpan(kept.x, kept.w, source.width);
    evenSpan(kept.y, kept.h, source.height);
    return kept;
}

std::optional<Sheet> packSheet(std::vector<Frame> frames, int padding, int maxSide)
{
    long long area = 0;
    for (auto& frame : frames) {
        frame.trimmed = evenTrim(frame.source);
        area += static_cast<long long>(frame.trimmed.w + padding * 2) * (frame.trimmed.h + padding * 2);
    }
    for (int width = 64; width <= maxSide; width *= 2) {
        // Width 64 tries heights 64 and 128; width 128 tries 64, 128 and 256.
        for (int height = std::max(64, width / 2); height <= std::min(maxSide, width * 2); height *= 2) {
            if (static_cast<long long>(width) * height < area || !tryPack(frames, padding, width, height)) continue;
            int usedHeight = 0;
            for (const auto& frame : frames)
                usedHeight = std::max(usedHeight, frame.placed.y + frame.placed.h + padding);
            Sheet sheet;
            sheet.texture.width = width;
            // Rounds up to a multiple of 4: 61 becomes 64, and 65 becomes 68.
            sheet.texture.height = (usedHeight + 3) / 4 * 4;
            sheet.texture.rgba.assign(static_cast<size_t>(width) * sheet.texture.height * 4, 0);
            for (const auto& frame : frames)
                sheet.texture.blit(frame.source, frame.trimmed, frame.placed.x, frame.placed.y);
            sheet.frames = std::move(frames);
            return sheet;
        }
    }
    return std::nullopt;
}

} // namespace pack
