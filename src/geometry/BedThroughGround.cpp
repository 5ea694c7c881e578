#include "geometry/BedThroughGround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/BedConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"

namespace korvalen {

namespace {

// A direction on the screen (Y downwards), of unit length.
struct Direction {
    Extended X = 0.0L;
    Extended Y = 0.0L;
    Direction Reversed() const { return {-X, -Y}; }
};

// Down the bed's dip, towards the dip direction.
Direction DownDip() {
    const DiagramState& d = Diagram;
    Direction down{0.0L, 1.0L};
    if (d.DipAngle != 90) {
        const Extended radians = DegToRad(d.DipAngle);
        down = {cosl(radians), sinl(radians)};
    }
    if (d.DipDirection != 'R') {
        down.X = -down.X;
    }
    return down;
}

// Whether the bed goes into the block down its dip from where it crosses the ground surface's
// front edge. The block lies on the clockwise side (as seen on the screen) of that edge, taken
// from its left end to its right end; a dip gentler than the slope in the same direction goes
// into the block up the dip instead.
bool IntoBlockDownDip(Direction down) {
    const TPoint left = Diagram.SurfacePlane[0];
    const TPoint right = Diagram.SurfacePlane[1];
    const Extended alongX = static_cast<Extended>(right.X) - left.X;
    const Extended alongY = static_cast<Extended>(right.Y) - left.Y;
    return alongX * down.Y - alongY * down.X > 0.0L;
}

// Where a line from a point of the front face, going in the given direction, leaves the
// whole front face (the block before the ground surface cut it).
TPoint LeaveFrontFace(TPoint from, Direction way) {
    const DiagramState& d = Diagram;
    Extended reach = std::numeric_limits<Extended>::infinity();
    const auto limit = [&reach](Extended distance, Extended step) {
        if (step != 0.0L) {
            const Extended t = distance / step;
            if (t >= 0.0L) {
                reach = std::min(reach, t);
            }
        }
    };
    limit(static_cast<Extended>(way.X > 0.0L ? d.FrontTopRight.X : d.FrontTopLeft.X) - from.X,
          way.X);
    limit(static_cast<Extended>(way.Y > 0.0L ? d.BasePlane[0].Y : d.FrontTopLeft.Y) - from.Y,
          way.Y);
    if (!std::isfinite(reach)) {
        return from;
    }
    return {RoundToInt(from.X + reach * way.X), RoundToInt(from.Y + reach * way.Y)};
}

// A point of the front edge's line held to the edge: at or beyond an end it becomes that end.
// Along a vertical edge (a slope of 90 degrees) the ends are told apart by Y.
TPoint HeldToFrontEdge(TPoint point) {
    const TPoint left = Diagram.SurfacePlane[0];
    const TPoint right = Diagram.SurfacePlane[1];
    if (left.X != right.X) {
        if (point.X >= right.X) {
            return right;
        }
        return point.X <= left.X ? left : point;
    }
    const auto beyond = [point](TPoint end, TPoint other) {
        return (static_cast<std::int64_t>(point.Y) - end.Y) * (other.Y - end.Y) <= 0;
    };
    if (beyond(right, left)) {
        return right;
    }
    return beyond(left, right) ? left : point;
}

// The contacts through the middle point. The lower one starts where it leaves the whole front
// face on the side that the ground removed, so that its start and the middle point bound the
// part of it that the ground surface cut away (as the first construction's start on the top
// edge does), and it runs BlockHeight pixels on past the middle point into the block. The
// upper one is the lower one moved by the true thickness at right angles, towards the dip
// direction and upwards.
void PlaceContacts(TPoint middle, Direction intoBlock) {
    DiagramState& d = Diagram;
    const TPoint start = LeaveFrontFace(middle, intoBlock.Reversed());
    const Extended length = d.BlockHeight;
    const TPoint end{SatAdd(middle.X, RoundToInt(length * intoBlock.X)),
                     SatAdd(middle.Y, RoundToInt(length * intoBlock.Y))};
    d.LowerContact = SegmentOf(start, end);

    const TPoint offset = PolarToOffset(SatSub(d.DipAngle, 90), d.TrueThickness);
    const char dipDirection = d.DipDirection;
    const auto across = [dipDirection, offset](std::int32_t x) {
        return dipDirection == 'R' ? SatAdd(x, offset.X) : SatSub(x, offset.X);
    };
    d.UpperContact = {across(start.X), SatAdd(start.Y, offset.Y), across(end.X),
                      SatAdd(end.Y, offset.Y)};
}

// The outcrop from the middle point to where the upper contact meets the front edge.
void PlaceOutcrop(TPoint middle) {
    DiagramState& d = Diagram;
    const LineSeg frontEdge = SegmentOf(d.SurfacePlane[0], d.SurfacePlane[1]);
    d.BedTop[0] = middle;
    d.BedTop[1] = MovedBack(middle);
    d.BedTop[3] = HeldToFrontEdge(IntersectLines(d.UpperContact, frontEdge));
    d.BedTop[2] = MovedBack(d.BedTop[3]);
    d.BedTop[4] = middle;
}

void ClearSide() {
    for (std::size_t i = 0; i < 5; ++i) {
        Diagram.BedSide[i] = {0, 0};
    }
}

// A dip gentler than the slope in the same direction: from the ground both contacts run up the
// dip through the block and leave it through the front face's side edge on the up-dip side
// (the left edge for a dip to the right). The upper contact, held at that end of the ground
// surface's front edge, lies above the ground across the face and its trace ends there. A bed
// dipping to the left leaves through the right edge and so reaches the right side face.
void BuildFacesUpDip() {
    DiagramState& d = Diagram;
    const bool dipsRight = d.DipDirection == 'R';
    const LineSeg sideEdge = dipsRight ? LeftEdge() : RightEdge();
    const TPoint upDipEnd = dipsRight ? d.SurfacePlane[0] : d.SurfacePlane[1];
    FacePolygon& front = d.BedFront;
    front[0] = d.BedTop[0];
    front[1] = d.BedTop[3];
    front[2] = front[1] == upDipEnd ? upDipEnd : IntersectLines(d.UpperContact, sideEdge);
    front[3] = IntersectLines(d.LowerContact, sideEdge);
    front[4] = front[0];
    front[5] = {0, 0};

    ClearSide();
    if (!dipsRight) {
        FacePolygon& side = d.BedSide;
        side[0] = front[2];
        side[1] = MovedBack(side[0]);
        side[3] = front[3];
        side[2] = MovedBack(side[3]);
        side[4] = side[0];
    }
}

}  // namespace

bool BedMissesBlock() {
    const DiagramState& d = Diagram;
    if (!BedClearOfGround()) {
        return false;
    }
    // A bed parallel to the ground (a vertical one on vertical ground, whichever way it is
    // said to dip) cannot be brought to cross it.
    const bool parallel =
        d.DipAngle == d.SlopeAngle && (d.DipDirection == d.SlopeDirection || d.DipAngle == 90);
    return !parallel;
}

void PlaceBedThroughGroundMiddle() {
    DiagramState& d = Diagram;
    const TPoint middle = MidPoint(d.SurfacePlane[0], d.SurfacePlane[1]);
    const Direction down = DownDip();
    const bool downDip = IntoBlockDownDip(down);
    PlaceContacts(middle, downDip ? down : down.Reversed());
    PlaceOutcrop(middle);

    if (d.SurfacePlane[0].X == d.SurfacePlane[1].X) {
        // Vertical ground (a slope of 90 degrees) leaves the block no front face: the bed shows
        // only as its outcrop on the ground surface, and its section is the outcrop's front
        // edge.
        d.BedFront = {{d.BedTop[0], d.BedTop[3], d.BedTop[3], d.BedTop[0], d.BedTop[0], {0, 0}}};
        ClearSide();
    } else if (downDip) {
        // From the ground the bed goes down the dip as in the first construction.
        CalculateFrontBedPoly(d.DipAngle);
        CalculateSideBedPoly();
    } else {
        BuildFacesUpDip();
    }
}

}  // namespace korvalen
