#include "geometry/DiagramState.h"

#include "geometry/Numeric.h"

namespace korvalen {

void SetDiagramDefaults(DiagramState& d) {
    d.SlopeAngle = 0;
    d.TrueThickness = 50;
    d.BlockHeight = 450;
    d.BlockWidth = 500;
    d.BlockDepth = 200;
    d.DipAngle = 90;
    d.SlopeDirection = Direction::East;
    d.DipDirection = Direction::East;
}

TPoint MovedBack(const DiagramState& d, TPoint point) {
    // Depth 200 takes (10, 300) to (210, 200); results saturate at the 32-bit limits.
    return {SatAdd(point.X, d.BlockDepth), SatSub(point.Y, Div2(d.BlockDepth))};
}

}  // namespace korvalen
