#pragma once

#include <cstdint>

#include "render/RasterOps.h"

namespace korvalen::raster {

// The dotted pen covers one pixel and leaves the next, counted per pixel that the line
// covers along its major axis. The count starts afresh at every MoveTo and runs on over
// the following LineTo calls (and over a polygon's or rectangle's outline segments); pixels
// clipped away are counted too, so clipping never shifts the dots.
inline constexpr std::uint64_t kDotOnPixels = 1;
inline constexpr std::uint64_t kDotPeriod = 2;

// One-pixel line from (x0, y0) towards (x1, y1), covering the start pixel and not the end.
//
// The line steps one pixel at a time along its major axis (x when |dx| >= |dy|, y
// otherwise). At major offset i its minor coordinate is the exact value k0 + i * dk / am
// rounded to the nearest pixel, halves going towards the larger coordinate:
//     minor(i) = k0 + floor((2 * i * dk + am) / (2 * am)).
// The rule names absolute coordinates only, so a line covers the same pixels in both
// directions apart from its two ends, and the same ends always give the same pixels.
//
// Only the pixels on the surface are visited: the major range is cut to the surface and the
// minor range found by bisection on the exact formula, then the walk starts with the exact
// error term there. Clipping therefore never moves a pixel and never walks off-surface.
// StrokeLine draws such a line with the pen and returns the dotted phase for the next line of
// the same figure: the phase advances by the pixel count of the whole, unclipped line.
std::uint64_t StrokeLine(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1, PixelOp op, PenStyle style, std::uint64_t phase);

}  // namespace korvalen::raster
