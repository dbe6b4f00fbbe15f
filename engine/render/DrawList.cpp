/*
 * Records a frame as two ordered lists: transformed vertices, and steps that refer to runs of
 * them. The view comes first, because vertices are stored already transformed and a later setView
 * leaves them as they are. beginFrame then empties the lists, and each quad is culled against the
 * current clip before it joins or opens a step. Clip changes and stencil markers both split the
 * runs, so playing the steps back in order keeps the painting order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {

Rect intersection(const Rect& a, const Rect& b)
{
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Disjoint inputs give a size of zero, not a negative one: spans 0..10 and 20..30 meet as minX
    // 20, maxX 10, so the width becomes 0.
    return {minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY)};
}

// Strict overlap: touching edges draw nothing.
bool overlaps(float minX, float minY, float maxX, float maxY, const Rect& clip)
{
    return maxX > clip.getMinX() && minX < clip.getMaxX() && maxY > clip.getMinY() && minY < clip.getMaxY();
}

} // namespace

// A 1:1 view that only flips y, so the list has a valid transform and bounds before setView is
// called.
DrawList::DrawList() { setView(showAllView({640.f, 1136.f}, {640.f, 1136.f}), {640.f, 1136.f}); }

void DrawList::setView(const AffineTransform& designToPixels, Size outputPixels)
{
    view_ = designToPixels;
    output_ = outputPixels;
    bounds_ = {0.f, 0.f, outputPixels.width, outputPixels.height};
    bounded_ = false;
}

void DrawList::setView(const AffineTransform& designToPixels, Size outputPixels, const Rect& boundsPixels)
{
    setView(designToPixels, outputPixels);
    // setView has just reset bounds_ to the whole output, so a box reaching past the output is cut
    // back to it.
    bounds_ = intersection(boundsPixels, bounds_);
    bounded_ = true;
}

void DrawList::setShowAllView(Size design, Size outputPixels)
{
    const AffineTransform view = showAllView(design, outputPixels);
    setView(view, outputPixels, view.applyToRect({0.f, 0.f, design.width, design.height}));
}

AffineTransform DrawList::showAllView(Size design, Size outputPixels)
{
    // Guards the divisions below; an empty design gets no scale and no flip.
    if (design.width <= 0.f || design.height <= 0.f) return AffineTransform::IDENTITY;
    const float scale = std::min(outputPixels.width / design.width, outputPixels.height / design.height);
    const float left = (outputPixels.width - design.width * scale) * 0.5f;
    const float top = (outputPixels.height - design.height * scale) * 0.5f;
    // Design y = 0 lands on the bottom edge of the fitted area. A 640x1136 design in a 1280x1136
    // output has scale 1, left 320 and top 0, so (0, 0) maps to (320, 1136) and (640, 1136) to
    // (960, 0).
    return {scale, 0.f, 0.f, -scale, left, top + design.height * scale};
}

void DrawList::beginFrame()
{
    assert(clipStack_.empty() && stencilDepth_ == 0 && "a clip or stencil was left open in the last frame");
    // Clearing everything here also drops a clip or stencil left open when asserts are compiled
    // out.
    vertices_.clear();
    steps_.clear();
    clips_.clear();
    clipStack_.clear();
    stencilDepth_ = 0;
}

void DrawList::drawQuad(const Texture* texture, const QuadCorners& quad, Color4B color)
{
    DrawVertex out[4];
    // The box around the transformed corners decides the culling, so a rotated quad may be kept
    // although only its box touches the clip.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = view_.apply(quad.corner[i].position);
        out[i] = {p.x, p.y, color, quad.corner[i].texCoord.x, quad.corner[i].texCoord.y};
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (color.a == 0 || !overlaps(minX, minY, maxX, maxY, currentClipRect())) return;

    const int clip = currentClip();
    const auto quadIndex = static_cast<uint32_t>(vertices_.size() / 4);
    // Only the last step can grow, since joining an earlier one would change what covers what:
    // textures A, B, A make three steps. Clips compare by index, so pushing an equal rectangle
    // twice also splits the run.
    if (steps_.empty() || steps_.back().kind != DrawStep::Kind::Quads || steps_.back().texture != texture ||
        steps_.back().clip != clip) {
        DrawStep step;
        step.texture = texture;
        step.clip = clip;
        step.firstQuad = quadIndex;
        steps_.push_back(step);
    }
    ++steps_.back().quadCount;
    vertices_.insert(vertices_.end(), out, out + 4);
}

void DrawList::pushClip(const Rect& worldRect)
{
    // Each nested clip is stored already cut by its parent, so popping needs no recalculation.
    clips_.push_back(intersection(view_.applyToRect(worldRect), currentClipRect()));
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::popClip()
{
    assert(!clipStack_.empty() && "popClip without a matching pushClip");
    // Only the index goes; the rectangle stays in clips_ because recorded steps still refer to it.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::beginStencil(float alphaThreshold, bool inverted)
{
    ++stencilDepth_;
    addMarker(DrawStep::Kind::StencilMask, alphaThreshold, inverted);
}

void DrawList::beginStencilContent() { addMarker(DrawStep::Kind::StencilContent); }

void DrawList::endStencil()
{
    assert(stencilDepth_ > 0 && "endStencil without a matching beginStencil");
    --stencilDepth_;
    addMarker(DrawStep::Kind::StencilEnd);
}

bool DrawList::isVisible(const Rect& worldBounds) const
{
    const Rect pixels = view_.applyToRect(worldBounds);
    return overlaps(pixels.getMinX(), pixels.getMinY(), pixels.getMaxX(), pixels.getMaxY(), currentClipRect());
}

size_t DrawList::batchCount() const
{
    return static_cast<size_t>(
        std::count_if(steps_.begin(), steps_.end(), [](const DrawStep& s) { return s.kind == DrawStep::Kind::Quads; }));
}

Rect DrawList::currentClipRect() const { return clipStack_.empty() ? bounds_ : clips_[clipStack_.back()]; }

void DrawList::addMarker(DrawStep::Kind kind, float threshold, bool inverted)
{
    DrawStep step;
    step.kind = kind;
    step.clip = currentClip();
    step.alphaThreshold = threshold;
    step.inverted = inverted;
    // A marker holds no quads of its own; this records how many came before it.
    step.firstQuad = static_cast<uint32_t>(vertices_.size() / 4);
    steps_.push_back(step);
}

} // namespace eng
