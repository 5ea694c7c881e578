#include "geometry/WidthByRelation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/BedConstruction.h"
#include "geometry/BedThroughGround.h"
#include "geometry/BlockFrame.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "geometry/WidthTolerance.h"

namespace korvalen {

namespace {

// Mirror images lie at most this far apart in width.
constexpr Extended kMirrorPixels = 2.0L;

Extended ShownWidth(const DiagramState& d) {
    return Distance(d.BedTop[0].X, d.BedTop[0].Y, d.BedTop[3].X, d.BedTop[3].Y);
}

// Held a twentieth of a pixel inside the tolerance, so that a width at its very edge is
// not left to the last bits of a rounding.
constexpr Extended kToleranceMargin = 0.05L;

bool OutsideTolerance(const DiagramState& d) {
    const std::optional<Extended> width = RelationWidth(d);
    return width && fabsl(ShownWidth(d) - *width) >
                        static_cast<Extended>(WidthTolerance(static_cast<double>(*width))) -
                            kToleranceMargin;
}

// Where the middle of the outcrop lies along the front edge: 0 at its left end, 1 at its right.
Extended MiddleAlongFrontEdge(const DiagramState& d) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    const Extended ex = static_cast<Extended>(b.X) - a.X;
    const Extended ey = static_cast<Extended>(b.Y) - a.Y;
    const Extended mx = (static_cast<Extended>(d.BedTop[0].X) + d.BedTop[3].X) / 2.0L - a.X;
    const Extended my = (static_cast<Extended>(d.BedTop[0].Y) + d.BedTop[3].Y) / 2.0L - a.Y;
    const Extended length2 = ex * ex + ey * ey;
    return length2 == 0.0L ? 0.5L : (mx * ex + my * ey) / length2;
}

// A bed placed again by the relation changes its picture anyway: its width is held within
// three quarters of a pixel of the relation's, so that it and its mirror image agree.
constexpr Extended kLargestErrorPlacedAgain = 0.75L;

void PlaceByRelation(DiagramState& d) {
    PlaceBedAcrossGroundAt(d, MiddleAlongFrontEdge(d), kLargestErrorPlacedAgain);
}

// The width that the mirror image of d's setting shows, as far as it follows from its own
// placement and tolerance (the mirror's own mirror is d, whose width is known).
Extended MirrorImageWidth(const DiagramState& d) {
    DiagramState mirror = d;
    mirror.SlopeDirection = Opposite(d.SlopeDirection);
    mirror.DipDirection = Opposite(d.DipDirection);
    BuildPlane(mirror, 0, mirror.SurfacePlane, DrawnSlopeDirection(mirror),
               static_cast<double>(mirror.SlopeAngle));
    if (PlaceBedFromTopEdge(mirror) && OutsideTolerance(mirror)) {
        PlaceByRelation(mirror);
    }
    return ShownWidth(mirror);
}

}  // namespace

bool PlaceBedFromTopEdge(DiagramState& d) {
    PlaceLowerContactStart(d);
    SetContactEnd(d, d.DipAngle, d.LowerContact);
    // The upper contact lies TrueThickness away at right angles, towards the dip direction
    // and upwards. Saturating sums keep thicknesses near the 32-bit limits in range.
    const TPoint offset = PolarToOffset(SatSub(d.DipAngle, 90), d.TrueThickness);
    d.UpperContact.X1 = DrawnDipDirection(d) == Direction::East
                            ? SatAdd(d.LowerContact.X1, offset.X)
                            : SatSub(d.LowerContact.X1, offset.X);
    d.UpperContact.Y1 = SatAdd(d.LowerContact.Y1, offset.Y);
    SetContactEnd(d, d.DipAngle, d.UpperContact);
    // The front face is built from BedTop, the side face from BedFront.
    CalculateTopBedPoly(d);
    CalculateFrontBedPoly(d, d.DipAngle);
    CalculateSideBedPoly(d);
    // Where that construction does not show the whole outcrop on the block (a contact held at
    // an end of the front edge, or a horizontal bed above sloping ground), the bed is placed
    // again with the middle of its outcrop at the middle of the edge; a bed parallel to the
    // ground forms the ground surface.
    if (OutcropWithinFrontEdge(d)) {
        d.Outcrop = OutcropExtent::Whole;
        return true;
    }
    if (BedAlongGround(d)) {
        PlaceBedAlongGround(d);
    } else {
        PlaceBedAcrossGroundMiddle(d);
    }
    return false;
}

void HoldOutcropToRelation(DiagramState& d) {
    if (OutsideTolerance(d) || fabsl(ShownWidth(d) - MirrorImageWidth(d)) > kMirrorPixels) {
        PlaceByRelation(d);
    }
}

}  // namespace korvalen
