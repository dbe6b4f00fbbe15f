/*
 * Holds the longer rectangle and transform calculations, each returning a new value.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace eng {

// An empty rectangle still counts as a point: {0,0,0,0} joined with {5,5,1,1} gives {0,0,6,6}.
Rect Rect::unionWithRect(const Rect& r) const
{
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::then(const AffineTransform& o) const
{
    return {o.a * a + o.c * b,       o.b * a + o.d * b,       o.a * c + o.c * d,
            o.b * c + o.d * d,       o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::inverse() const
{
    const float det = a * d - b * c;
    // A zero determinant means the transform flattens the plane and cannot be undone, so identity
    // is returned.
    if (det == 0.f) return IDENTITY;
    const float inv = 1.f / det;
    // Scale 2 with tx 10 gives det 4, scale 0.5 and tx -5, which takes 10 back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& rect) const
{
    // A rotation can make any corner the outermost one, so all four are transformed.
    const Vec2 p1 = apply({rect.getMinX(), rect.getMinY()});
    const Vec2 p2 = apply({rect.getMaxX(), rect.getMinY()});
    const Vec2 p3 = apply({rect.getMinX(), rect.getMaxY()});
    const Vec2 p4 = apply({rect.getMaxX(), rect.getMaxY()});
    const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
