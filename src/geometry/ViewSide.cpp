#include "geometry/ViewSide.h"

#include "geometry/DiagramState.h"

namespace korvalen {

bool SeenFromWest(const DiagramState& d) {
    // A valley's ground leaves the plane's slope aside: its sides face the view from the
    // south-east.
    return !d.Valley && SeenFromWest(d.SlopeAngle, d.SlopeDirection);
}

Direction DrawnSlopeDirection(const DiagramState& d) {
    return SeenFromWest(d) ? Opposite(d.SlopeDirection) : d.SlopeDirection;
}

Direction DrawnDipDirection(const DiagramState& d) {
    if (d.DipAngle == 0) {
        return DrawnSlopeDirection(d);
    }
    return SeenFromWest(d) ? Opposite(d.DipDirection) : d.DipDirection;
}

}  // namespace korvalen
