#pragma once
// Pieces of a quad: the point and texture coordinate at fractions of its width and
// height, bilinearly between its corners (so it works for frames stored rotated).

#include "engine/render/RenderContext.h"

namespace eng {

// (fx, fy) in 0..1 from the bottom-left corner.
inline QuadVertex quadPointAt(const QuadCorners& q, float fx, float fy)
{
    auto mix = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
    const QuadVertex& bl = q.corner[0];
    const QuadVertex& br = q.corner[1];
    const QuadVertex& tr = q.corner[2];
    const QuadVertex& tl = q.corner[3];
    return {mix(mix(bl.position, br.position, fx), mix(tl.position, tr.position, fx), fy),
            mix(mix(bl.texCoord, br.texCoord, fx), mix(tl.texCoord, tr.texCoord, fx), fy)};
}

// The part of `q` between the fractions (fx0, fy0) and (fx1, fy1).
inline QuadCorners subQuad(const QuadCorners& q, float fx0, float fy0, float fx1, float fy1)
{
    return {{quadPointAt(q, fx0, fy0), quadPointAt(q, fx1, fy0), quadPointAt(q, fx1, fy1), quadPointAt(q, fx0, fy1)}};
}

inline Color4B modulate(Color3B a, Color3B b, uint8_t opacity)
{
    return {static_cast<unsigned char>(a.r * b.r / 255), static_cast<unsigned char>(a.g * b.g / 255),
            static_cast<unsigned char>(a.b * b.b / 255), opacity};
}

} // namespace eng
