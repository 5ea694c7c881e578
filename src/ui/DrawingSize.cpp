/*
 * Sums the block's drawn extent and a fixed margin on either side.
 */
#include "ui/DrawingSize.h"

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"

namespace korvalen {

namespace {

constexpr int kRoomAboveAndBelow = 10;
constexpr int kRoomBeside = 50;

}  // namespace

QSize MinimumDrawingSize(const DiagramState& d) {
    const int width = d.BlockWidth + d.BlockDepth + 2 * kRoomBeside;
    // Depth counts half here: 450 + 100 + 20 = 570 by default.
    const int height = d.BlockHeight + Div2(d.BlockDepth) + 2 * kRoomAboveAndBelow;
    return {width, height};
}

}  // namespace korvalen
