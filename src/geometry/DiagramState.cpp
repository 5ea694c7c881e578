#include "geometry/DiagramState.h"

#include "geometry/Numeric.h"

namespace korvalen {

DiagramState Diagram;

void SetDiagramDefaults() {
    Diagram.SlopeAngle = 0;
    Diagram.DiagramDrawn = false;
    Diagram.TrueThickness = 50;
    Diagram.BlockHeight = 450;
    Diagram.BlockWidth = 500;
    Diagram.BlockDepth = 200;
    Diagram.DipAngle = 90;
    Diagram.SetTarget = 0;
    Diagram.SlopeDirection = 'R';
    Diagram.DipDirection = 'R';
}

TPoint MovedBack(TPoint point) {
    return {SatAdd(point.X, Diagram.BlockDepth), SatSub(point.Y, Div2(Diagram.BlockDepth))};
}

}  // namespace korvalen
