#include "geometry/ViewSide.h"

#include "geometry/DiagramState.h"

namespace korvalen {

namespace {

char Other(char direction) {
    return direction == 'L' ? 'R' : 'L';
}

}  // namespace

bool SeenFromWest(const DiagramState& d) {
    return SeenFromWest(d.SlopeAngle, d.SlopeDirection);
}

char DrawnSlopeDirection(const DiagramState& d) {
    return SeenFromWest(d) ? Other(d.SlopeDirection) : d.SlopeDirection;
}

char DrawnDipDirection(const DiagramState& d) {
    if (d.DipAngle == 0) {
        return DrawnSlopeDirection(d);
    }
    return SeenFromWest(d) ? Other(d.DipDirection) : d.DipDirection;
}

}  // namespace korvalen
