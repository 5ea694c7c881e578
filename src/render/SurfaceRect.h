#pragma once

#include <algorithm>
#include <cstddef>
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

    // The part of the region within `rect`.
    SurfaceRegion Within(const SurfaceRect& rect) const {
        SurfaceRegion part;
        for (const SurfaceRect& held : rects_) {
            part.Add(Intersected(held, rect));
        }
        return part;
    }
    // Takes `rect` out of the region: each held rectangle keeps at most four pieces, the
    // rows above and below `rect` and the columns beside it.
    void Subtract(const SurfaceRect& rect) {
        std::vector<SurfaceRect> kept;
        for (const SurfaceRect& held : rects_) {
            const SurfaceRect common = Intersected(held, rect);
            if (common.Empty()) {
                kept.push_back(held);
                continue;
            }
            const SurfaceRect pieces[] = {
                {held.X, held.Y, held.Width, common.Y - held.Y},
                {held.X, common.Bottom(), held.Width, held.Bottom() - common.Bottom()},
                {held.X, common.Y, common.X - held.X, common.Height},
                {common.Right(), common.Y, held.Right() - common.Right(), common.Height},
            };
            for (const SurfaceRect& piece : pieces) {
                if (!piece.Empty()) {
                    kept.push_back(piece);
                }
            }
        }
        rects_ = std::move(kept);
    }
    // Keeps the list short where exactness does not matter: beyond `most` rectangles, the two
    // whose surrounding rectangle adds the fewest pixels to the region become that rectangle,
    // until `most` are left. So thin strips along the surface's edges stay apart from the
    // figures in its middle, instead of all of them becoming the whole surface.
    void LimitTo(std::size_t most) {
        const auto area = [](const SurfaceRect& r) {
            return r.Empty() ? std::int64_t{0} : std::int64_t{r.Width} * r.Height;
        };
        while (rects_.size() > std::max<std::size_t>(most, 1)) {
            std::size_t first = 0;
            std::size_t second = 1;
            std::int64_t fewest = 0;
            bool found = false;
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                    const std::int64_t added = area(Bounding(rects_[i], rects_[j])) -
                                               area(rects_[i]) - area(rects_[j]);
                    if (!found || added < fewest) {
                        found = true;
                        fewest = added;
                        first = i;
                        second = j;
                    }
                }
            }
            const SurfaceRect merged = Bounding(rects_[first], rects_[second]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
            Add(merged);
        }
    }

  private:
    std::vector<SurfaceRect> rects_;
};

}  // namespace korvalen
