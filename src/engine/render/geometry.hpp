#pragma once
// Screen-space points, sizes and rectangles in pixels (x right, y down).

namespace vora {

/// A point in pixels.
struct FPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(const FPoint&, const FPoint&) = default;
};

/// A whole-pixel size.
struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// A rectangle with a float position and size (draw destinations).
struct FRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    friend constexpr bool operator==(const FRect&, const FRect&) = default;
};

/// A whole-pixel rectangle (clips, read-backs, texture regions).
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    /// Whether the point lies in the rectangle's pixels (right and bottom edges excluded).
    constexpr bool Contains(FPoint p) const {
        return p.x >= static_cast<float>(x) && p.x < static_cast<float>(x + w) &&
               p.y >= static_cast<float>(y) && p.y < static_cast<float>(y + h);
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The overlap of two rectangles; empty (zero size) when they do not overlap.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const int x0 = a.x > b.x ? a.x : b.x;
    const int y0 = a.y > b.y ? a.y : b.y;
    const int x1 = (a.x + a.w) < (b.x + b.w) ? (a.x + a.w) : (b.x + b.w);
    const int y1 = (a.y + a.h) < (b.y + b.h) ? (a.y + a.h) : (b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace vora
