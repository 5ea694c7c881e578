#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BlockEdges.h"
#include "geometry/DiagramState.h"
#include "geometry/PatternBitmap.h"
#include "render/Canvas.h"

namespace korvalen {

// Paints the whole block diagram of a construction on the canvas, a drawing of width x height
// pixels (the canvas takes that size first): the frame (white inside a green outline, the last
// column and row cleared too), then, in the exclusive-or pen mode, the block's vertical and
// hidden edges, the ground surface, the visible bottom edges and the bed hatched with `hatch`.
// Seen from the west, the block and the bed are drawn on a mirrored canvas. The picture
// depends on the construction alone: a figure drawn twice in pmNotXor takes itself away, and
// the frame overwrites whatever the canvas held.
void PaintDiagram(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
                  std::int32_t width, std::int32_t height);

// The bed's three faces, hatched and outlined in Color, in the canvas's pen mode, with the
// upper contact's dotted trace across the hidden back face; a bed of no thickness as its one
// contact.
void PlotBed(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas, TColor Color);

}  // namespace korvalen
