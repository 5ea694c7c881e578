#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvalen {

// A rectangle of surface pixels: columns X to X + Width - 1, rows Y to Y + Height - 1. A
// rectangle without width or height is empty and covers no pixel.
struct SurfaceRect {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::int32_t Right() const { return X + Width; }    // one past the last column
    std::int32_t Bottom() const { return Y + Height; }  // one past the last row
    bool Contains(const SurfaceRect& other) const {
        return other.Empty() || (!Empty() && other.X >= X && other.Y >= Y &&
                                 other.Right() <= Right() && other.Bottom() <= Bottom());
    }
    friend bool operator==(const SurfaceRect&, const SurfaceRect&) = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
inline SurfaceRect Bounding(const SurfaceRect& a, const SurfaceRect& b) {
    if (a.Empty()) {
        return b.Empty() ? SurfaceRect{} : b;
    }
    if (b.Empty()) {
        return a;
    }
    const std::int32_t left = std::min(a.X, b.X);
    const std::int32_t top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.Right(), b.Right()) - left,
            std::max(a.Bottom(), b.Bottom()) - top};
}

// The pixels both cover; empty when they do not meet.
inline SurfaceRect Intersected(const SurfaceRect& a, const SurfaceRect& b) {
    const std::int32_t left = std::max(a.X, b.X);
    const std::int32_t top = std::max(a.Y, b.Y);
    const std::int32_t right = std::min(a.Right(), b.Right());
    const std::int32_t bottom = std::min(a.Bottom(), b.Bottom());
    if (a.Empty() || b.Empty() || left >= right || top >= bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

// A set of pixels as a list of rectangles that may overlap: what drawing has changed since
// it was last taken. Adding a rectangle that one already held covers drops it; adding one
// that covers held rectangles replaces them, so repeated drawing of the same figures keeps
// the list short.
class SurfaceRegion {
  public:
    void Add(const SurfaceRect& rect) {
        if (rect.Empty()) {
            return;
        }
        for (const SurfaceRect& held : rects_) {
            if (held.Contains(rect)) {
                return;
            }
        }
        std::erase_if(rects_, [&rect](const SurfaceRect& held) { return rect.Contains(held); });
        rects_.push_back(rect);
    }
    void Add(const SurfaceRegion& other) {
        for (const SurfaceRect& rect : other.rects_) {
            Add(rect);
        }
    }
    bool Empty() const { return rects_.empty(); }
    const std::vector<SurfaceRect>& Rects() const { return rects_; }
    SurfaceRect BoundingRect() const {
        SurfaceRect box;
        for (const SurfaceRect& rect : rects_) {
            box = Bounding(box, rect);
        }
        return box;
    }
    void Clear() { rects_.clear(); }

  private:
    std::vector<SurfaceRect> rects_;
};

}  // namespace korvalen
