#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "geometry/Types.h"
#include "render/RasterOps.h"

namespace korvalen::raster {

// The brush applied along the rows of a fill. A pattern is tiled from the surface's origin:
// pixel (x, y) takes pattern pixel (x mod width, y mod height). For speed the flip values of
// every pattern row are laid out once per figure over the columns the figure can reach.
class BrushFill {
  public:
    // The brush for a figure that reaches columns [fromX, toX) of the raster; a mirrored
    // brush fills a mirrored raster (the pattern tiled from the raster's own origin, so that
    // its fill is the mirror image of the plain one).
    BrushFill(PenMode mode, TColor colour, const PatternBitmap* pattern, std::int64_t fromX,
              std::int64_t toX, bool mirrored = false);

    // True when filling cannot change any pixel (NOT XOR with plain white).
    bool ChangesNothing() const {
        return !patterned_ && solid_.Keep == 0xffffffffU && solid_.Flip == 0;
    }

    // Applies the brush to columns [from, to) of row y; the columns are cut to those reachable.
    void FillRow(const Raster& raster, std::int64_t y, std::int64_t from, std::int64_t to) const;

  private:
    PixelOp solid_;
    std::int64_t fromX_;
    std::int64_t toX_;
    bool mirrored_ = false;
    bool patterned_ = false;
    int patternHeight_ = 0;
    std::size_t span_ = 0;
    std::vector<std::uint32_t> flips_;
};

// Coordinates name pixels, as they do for lines: the point (x, y) is the centre of pixel
// (x, y), so a figure's outline runs through the pixels that sit on its edges. The fill
// covers pixel (x, y) when the point (x, y) is inside by the even-odd rule; a point exactly
// on an edge counts as inside on the figure's left and top edges and outside on its right
// and bottom edges, so figures that share an edge never both cover a pixel, and a
// rectangle's fill leaves out its right column and bottom row.
//
// Row y crosses an edge from (xa, ya) to (xb, yb), ya < yb, for ya <= y < yb, at
//     c = xa + (y - ya) (xb - xa) / D,  D = yb - ya,
// and a pixel counts this crossing when c <= x, that is from column
//     e = ceil(c) = xa + floor(((y - ya) (xb - xa) + D - 1) / D).
// The numerator grows by xb - xa per row; the edge keeps quotient and remainder.
//
// FillPolygon fills the closed figure through the points over the surface's rows by the
// even-odd rule, pairing each row's crossings left to right.
void FillPolygon(const Raster& raster, std::span<const TPoint> points, const BrushFill& brush);

}  // namespace korvalen::raster
