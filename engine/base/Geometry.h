/*
 * Supplies the small value types that carry positions, areas, placement and colour. Rect is built
 * from a Vec2 and a Size and derives its edges from them on demand, while AffineTransform maps
 * points, and rectangles through their corners. Operations return new values, except the compound
 * assignments of Vec2, which change the left side. The named constants are declared inside their
 * type and defined just after it.
 */
#pragma once
// Points, sizes, rectangles and 2-D affine transforms in design points
// (origin bottom-left, y up). Plain values: copy freely.

#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    // Declaring the two-number constructor removes the implicit default one, so it is asked for
    // here. Neither is explicit, which lets the operators return a plain {x, y}.
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Expects a non-zero s; no check is made.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of both coordinates; use equals() for results that carry rounding error.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    // Each axis is compared on its own, limit included, so this tests a square and not a circle:
    // with epsilon 1, (0,0) equals (1,1) although they are about 1.41 apart.
    [[nodiscard]] bool equals(Vec2 o, float epsilon = 1e-4f) const
    {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }

    // The type is still incomplete here, so its constants can only be declared; the constexpr
    // definitions follow the closing brace.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline constexpr Vec2 Vec2::ZERO{0.f, 0.f};
// An anchor is a fraction of a size: 0.5 on both axes is the centre, whatever the size.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};

// A position in the game's pseudo-3-D field: x across, y up, z depth.
struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.f, 0.f};

// Stored as the bottom-left corner plus a size. The tests below expect a width and height of zero
// or more: with a negative width the maximum edge lies left of the minimum one, and no point is
// contained.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const
    {
        // All four edges belong to the rectangle: {0,0,10,10} contains (10,10), and a point on an
        // edge shared by two neighbours is in both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const
    {
        // Two rectangles are apart only if one ends strictly before the other begins on some axis.
        // Touching counts as intersecting: spans 0..10 and 10..20 meet, because 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    [[nodiscard]] Rect unionWithRect(const Rect& r) const;

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
    // The defaults form the identity. A quarter turn anticlockwise is a=0, b=1, c=-1, d=0, which
    // takes (1,0) to (0,1).
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `this` first, then `outer`.
    [[nodiscard]] AffineTransform then(const AffineTransform& outer) const;
    // Yields IDENTITY when no inverse exists, so a caller that must tell the cases apart has to
    // check the determinant first.
    [[nodiscard]] AffineTransform inverse() const;
    // The axis-aligned bounds of `rect` after the transform.
    [[nodiscard]] Rect applyToRect(const Rect& rect) const;

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Has no constructors, so it is filled by brace initialisation; channels left out stay at 255.
struct Color3B {
    unsigned char r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    // Default is opaque white.
    constexpr Color4B() = default;
    constexpr Color4B(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, unsigned char a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
};

} // namespace eng
