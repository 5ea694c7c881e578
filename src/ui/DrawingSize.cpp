#include "ui/DrawingSize.h"

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"

namespace korvalen {

namespace {

constexpr int kRoomAboveAndBelow = 10;
constexpr int kRoomBeside = 50;

}  // namespace

QSize MinimumDrawingSize() {
    const int width = Diagram.BlockWidth + Diagram.BlockDepth + 2 * kRoomBeside;
    const int height = Diagram.BlockHeight + Div2(Diagram.BlockDepth) + 2 * kRoomAboveAndBelow;
    return {width, height};
}

}  // namespace korvalen
