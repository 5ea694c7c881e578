#include "geometry/BedThroughGround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "geometry/BedConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/SectionUnderGround.h"
#include "geometry/ViewSide.h"
#include "geometry/WidthTolerance.h"

namespace korvalen {

namespace {

// A direction on the screen (Y downwards), of unit length.
struct UnitVector {
    Extended X = 0.0L;
    Extended Y = 0.0L;
    UnitVector Reversed() const { return {-X, -Y}; }
};

// Down the bed's dip, towards the dip direction.
UnitVector DownDip(const DiagramState& d) {
    UnitVector down{0.0L, 1.0L};
    if (d.DipAngle != 90) {
        const Extended radians = DegToRad(d.DipAngle);
        down = {cosl(radians), sinl(radians)};
    }
    if (DrawnDipDirection(d) != Direction::East) {
        down.X = -down.X;
    }
    return down;
}

// Whether the bed goes into the block down its dip from where it crosses the ground surface's
// front edge. The block lies on the clockwise side (as seen on the screen) of that edge, taken
// from its left end to its right end; a dip gentler than the slope in the same direction goes
// into the block up the dip instead.
bool IntoBlockDownDip(const DiagramState& d, UnitVector down) {
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    const Extended alongX = static_cast<Extended>(right.X) - left.X;
    const Extended alongY = static_cast<Extended>(right.Y) - left.Y;
    return alongX * down.Y - alongY * down.X > 0.0L;
}

// Where a line from a point of the front face, going in the given direction, leaves the
// whole front face (the block before the ground surface cut it).
TPoint LeaveFrontFace(const DiagramState& d, TPoint from, UnitVector way) {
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

void ClearSide(DiagramState& d) {
    for (std::size_t i = 0; i < 5; ++i) {
        d.BedSide[i] = {0, 0};
    }
}

// A dip gentler than the slope in the same direction: from the ground both contacts run up the
// dip through the block and leave it through the front face's side edge on the up-dip side
// (the left edge for a dip to the right). A bed dipping to the left leaves through the right
// edge and so reaches the right side face.
void BuildFacesUpDip(DiagramState& d) {
    const bool dipsRight = DrawnDipDirection(d) == Direction::East;
    const LineSeg sideEdge = dipsRight ? LeftEdge(d) : RightEdge(d);
    FacePolygon& front = d.BedFront;
    front[0] = d.BedTop[0];
    front[1] = d.BedTop[3];
    front[2] = IntersectLines(d.UpperContact, sideEdge);
    front[3] = IntersectLines(d.LowerContact, sideEdge);
    front[4] = front[0];
    front[5] = {0, 0};

    ClearSide(d);
    if (!dipsRight) {
        FacePolygon& side = d.BedSide;
        side[0] = front[2];
        side[1] = MovedBack(d, side[0]);
        side[3] = front[3];
        side[2] = MovedBack(d, side[3]);
        side[4] = side[0];
    }
}

}  // namespace

namespace {

// The ground surface's front edge runs straight down a vertical cliff (a slope of 90 degrees).
bool FrontEdgeVertical(const DiagramState& d) {
    return d.SurfacePlane[0].X == d.SurfacePlane[1].X;
}

// A point of the front edge's line strictly between the edge's ends, told apart by X as the
// construction from the top edge holds its crossings.
bool StrictlyWithinFrontEdge(const DiagramState& d, TPoint p) {
    return d.SurfacePlane[0].X < p.X && p.X < d.SurfacePlane[1].X;
}

// The point a fraction of the way along the front edge, from its left end (0) to its right
// end (1), in whole pixels.
TPoint PointAlongFrontEdge(const DiagramState& d, Extended fraction) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    return {RoundToInt(a.X + fraction * (static_cast<Extended>(b.X) - a.X)),
            RoundToInt(a.Y + fraction * (static_cast<Extended>(b.Y) - a.Y))};
}

// The same point before rounding.
struct ExactPoint {
    Extended X = 0.0L;
    Extended Y = 0.0L;
};
ExactPoint ExactAlongFrontEdge(const DiagramState& d, Extended fraction) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    return {a.X + fraction * (static_cast<Extended>(b.X) - a.X),
            a.Y + fraction * (static_cast<Extended>(b.Y) - a.Y)};
}

Extended Apart(TPoint a, TPoint b) {
    const Extended dx = static_cast<Extended>(b.X) - a.X;
    const Extended dy = static_cast<Extended>(b.Y) - a.Y;
    return sqrtl(dx * dx + dy * dy);
}

// Rounding each crossing to its nearest pixel can put them up to a pixel and a half further
// apart or closer than the width, which a narrow outcrop shows as a fault of its relation.
// Where it is off by more than `largestError`, each crossing goes to whichever of the four
// pixels around its exact point (the nearest among them where several do as well) brings the
// distance closest to the width, leaving out pixels more than half a pixel behind the front
// edge (towards `back`, unit length): the outcrop's back corners, those pixels moved back,
// would lie beyond the ground surface's back edge.
void HoldToWidth(TPoint& lower, TPoint& upper, ExactPoint exactLower, ExactPoint exactUpper,
                 Extended width, Extended largestError, ExactPoint back) {
    constexpr Extended kFurthestBehindEdge = 0.5L;
    if (fabsl(Apart(lower, upper) - width) <= largestError) {
        return;
    }
    const auto around = [](ExactPoint p) {
        const std::int32_t x = RoundToInt(floorl(p.X));
        const std::int32_t y = RoundToInt(floorl(p.Y));
        return std::array<TPoint, 4>{
            {{x, y}, {SatAdd(x, 1), y}, {x, SatAdd(y, 1)}, {SatAdd(x, 1), SatAdd(y, 1)}}};
    };
    const auto off = [](TPoint p, ExactPoint exact) {
        const Extended dx = p.X - exact.X;
        const Extended dy = p.Y - exact.Y;
        return dx * dx + dy * dy;
    };
    const auto behind = [back](TPoint p, ExactPoint exact) {
        return (p.X - exact.X) * back.X + (p.Y - exact.Y) * back.Y > kFurthestBehindEdge;
    };
    Extended bestError = fabsl(Apart(lower, upper) - width);
    Extended bestOff = off(lower, exactLower) + off(upper, exactUpper);
    for (const TPoint& l : around(exactLower)) {
        for (const TPoint& u : around(exactUpper)) {
            if (behind(l, exactLower) || behind(u, exactUpper)) {
                continue;
            }
            const Extended error = fabsl(Apart(l, u) - width);
            const Extended away = off(l, exactLower) + off(u, exactUpper);
            if (error < bestError - 1e-9L ||
                (fabsl(error - bestError) <= 1e-9L && away < bestOff)) {
                bestError = error;
                bestOff = away;
                lower = l;
                upper = u;
            }
        }
    }
}

// The unit normal of the front edge on the side towards which a point moves back.
ExactPoint BehindFrontEdge(const DiagramState& d) {
    const Extended ex = static_cast<Extended>(d.SurfacePlane[1].X) - d.SurfacePlane[0].X;
    const Extended ey = static_cast<Extended>(d.SurfacePlane[1].Y) - d.SurfacePlane[0].Y;
    const Extended length = sqrtl(ex * ex + ey * ey);
    if (length == 0.0L) {
        return {};
    }
    ExactPoint normal{-ey / length, ex / length};
    const TPoint moved = MovedBack(d, {0, 0});
    if (normal.X * moved.X + normal.Y * moved.Y < 0.0L) {
        normal = {-normal.X, -normal.Y};
    }
    return normal;
}

// The whole ground surface as the bed's outcrop.
void OutcropOverWholeGround(DiagramState& d) {
    const FacePolygon& surface = d.SurfacePlane;
    d.BedTop = {{surface[0], surface[3], surface[2], surface[1], surface[0], {0, 0}}};
}

// On a vertical cliff the block has no front face below the ground: the section is the
// outcrop's front edge.
void SectionOnCliff(DiagramState& d) {
    d.BedFront = {{d.BedTop[0], d.BedTop[3], d.BedTop[3], d.BedTop[0], d.BedTop[0], {0, 0}}};
    ClearSide(d);
}

// Of two contacts whose crossings of the front edge's line lie beyond its two ends, the one
// that runs beneath the ground across the block: the foot of the perpendicular from the
// edge's middle to it lies on the block's side of the edge.
const LineSeg& BuriedContact(const DiagramState& d) {
    const TPoint middle = MidPoint(d.SurfacePlane[0], d.SurfacePlane[1]);
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    const Extended ex = static_cast<Extended>(right.X) - left.X;
    const Extended ey = static_cast<Extended>(right.Y) - left.Y;
    const auto footInBlock = [&](const LineSeg& c) {
        const TPoint foot = NearestOnLine(middle, c);
        const Extended fx = static_cast<Extended>(foot.X) - left.X;
        const Extended fy = static_cast<Extended>(foot.Y) - left.Y;
        // The block lies on the clockwise side (on the screen) of the edge from left to right.
        return ex * fy - ey * fx > 0.0L;
    };
    return footInBlock(d.UpperContact) ? d.UpperContact : d.LowerContact;
}

}  // namespace

bool OutcropWithinFrontEdge(const DiagramState& d) {
    // A horizontal bed, and any bed on a vertical cliff, is held at the edge's ends by the
    // construction from the top edge.
    if (d.DipAngle == 0 || FrontEdgeVertical(d)) {
        return false;
    }
    const LineSeg frontEdge = SegmentOf(d.SurfacePlane[0], d.SurfacePlane[1]);
    return StrictlyWithinFrontEdge(d, IntersectLines(d.LowerContact, frontEdge)) &&
           StrictlyWithinFrontEdge(d, IntersectLines(d.UpperContact, frontEdge));
}

bool BedAlongGround(const DiagramState& d) {
    return d.DipAngle == d.SlopeAngle &&
           (DrawnDipDirection(d) == DrawnSlopeDirection(d) || d.DipAngle == 90 || d.DipAngle == 0);
}

std::optional<Extended> RelationWidth(const DiagramState& d) {
    std::int64_t between = d.DipAngle;
    if (d.SlopeAngle != 0) {
        between = DrawnDipDirection(d) == DrawnSlopeDirection(d)
                      ? static_cast<std::int64_t>(d.DipAngle) - d.SlopeAngle
                      : static_cast<std::int64_t>(d.DipAngle) + d.SlopeAngle;
    }
    const Extended sine = fabsl(sinl(static_cast<Extended>(between) * Pi / 180.0L));
    if (sine == 0.0L) {
        return std::nullopt;
    }
    return fabsl(static_cast<Extended>(d.TrueThickness)) / sine;
}

void PlaceBedAcrossGroundMiddle(DiagramState& d) {
    // The rounding is held to a pixel of the relation's width (within the widths that count
    // as the relation's), so that mirror images, and any bed placed again beside them, agree
    // within two pixels.
    const Extended width = RelationWidth(d).value_or(0.0L);
    const Extended tolerance = WidthTolerance(static_cast<double>(width));
    PlaceBedAcrossGroundAt(d, 0.5L, std::min(1.0L, tolerance - 0.05L));
}

void PlaceBedAcrossGroundAt(DiagramState& d, Extended middle, Extended largestError) {
    const UnitVector down = DownDip(d);
    const bool downDip = IntoBlockDownDip(d, down);
    const UnitVector intoBlock = downDip ? down : down.Reversed();

    // The upper contact is the lower one moved by the true thickness at right angles, towards
    // the dip direction and upwards; along the front edge's line that moves its crossing by
    // the outcrop width w = |t| / |sin(angle between bed and ground)|. The two crossings go
    // half of it either side of the outcrop's middle, each rounded once, so that the width
    // shown is the relation's to within a pixel however small the angle, and a setting and its
    // mirror image show the same width (the whole-pixel front edge of the two can differ in
    // direction by a tenth of a degree, which a small angle would magnify many times).
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    const Extended ex = static_cast<Extended>(right.X) - left.X;
    const Extended ey = static_cast<Extended>(right.Y) - left.Y;
    const Extended radians = static_cast<Extended>(d.DipAngle) * Pi / 180.0L;
    const Extended thickness = d.TrueThickness;
    const Extended acrossX =
        (DrawnDipDirection(d) == Direction::East ? 1.0L : -1.0L) * sinl(radians) * thickness;
    const Extended acrossY = -cosl(radians) * thickness;
    const Extended shift = acrossX * intoBlock.Y - acrossY * intoBlock.X;
    const Extended towards = (ex * intoBlock.Y - ey * intoBlock.X) * shift < 0.0L ? -1.0L : 1.0L;
    const Extended width = RelationWidth(d).value_or(0.0L);
    const Extended edgeLength = sqrtl(ex * ex + ey * ey);
    const Extended spread = edgeLength == 0.0L ? 0.0L : towards * width / edgeLength;
    const Extended length = d.BlockHeight;
    const auto placeThrough = [&d, length, intoBlock](TPoint crossing) {
        const TPoint start = LeaveFrontFace(d, crossing, intoBlock.Reversed());
        const TPoint end{SatAdd(crossing.X, RoundToInt(length * intoBlock.X)),
                         SatAdd(crossing.Y, RoundToInt(length * intoBlock.Y))};
        return SegmentOf(start, end);
    };
    // An outcrop that fits on the edge stays on it whole, a pixel in from either end.
    if (fabsl(spread) < 1.0L && edgeLength > 0.0L) {
        const Extended margin = fabsl(spread) / 2.0L + 1.0L / edgeLength;
        middle = margin < 0.5L ? std::clamp(middle, margin, 1.0L - margin) : 0.5L;
    }
    const Extended lowerAlong = middle - spread / 2.0L;
    const Extended upperAlong = middle + spread / 2.0L;
    TPoint lower = PointAlongFrontEdge(d, lowerAlong);
    TPoint upper = PointAlongFrontEdge(d, upperAlong);
    const bool fits =
        std::min(lowerAlong, upperAlong) > 0.0L && std::max(lowerAlong, upperAlong) < 1.0L;
    if (fits) {
        HoldToWidth(lower, upper, ExactAlongFrontEdge(d, lowerAlong),
                    ExactAlongFrontEdge(d, upperAlong), width, largestError, BehindFrontEdge(d));
    }
    d.LowerContact = placeThrough(lower);
    d.UpperContact = placeThrough(upper);

    if (fits && lower != left && lower != right && upper != left && upper != right) {
        // The whole outcrop fits on the block.
        d.Outcrop = OutcropExtent::Whole;
        d.BedTop[0] = lower;
        d.BedTop[1] = MovedBack(d, d.BedTop[0]);
        d.BedTop[3] = upper;
        d.BedTop[2] = MovedBack(d, d.BedTop[3]);
        d.BedTop[4] = d.BedTop[0];
        d.BedTop[5] = {0, 0};
        if (FrontEdgeVertical(d)) {
            SectionOnCliff(d);
        } else if (downDip) {
            CalculateFrontBedPoly(d, d.DipAngle);
            CalculateSideBedPoly(d);
        } else {
            BuildFacesUpDip(d);
        }
        return;
    }
    // Wider than the edge: the outcrop covers the whole ground surface, and the section lies
    // between the ground and the contact beneath it.
    d.Outcrop = OutcropExtent::CoversEdge;
    OutcropOverWholeGround(d);
    if (FrontEdgeVertical(d)) {
        SectionOnCliff(d);
    } else {
        BuildSectionUnderGround(d, BuriedContact(d));
    }
}

void PlaceBedAlongGround(DiagramState& d) {
    d.Outcrop = OutcropExtent::AlongGround;
    // One contact is the ground surface itself; the other lies the true thickness beneath it,
    // at right angles, on the block's side of the ground (a vertical bed on a vertical cliff
    // may be said to dip either way). A negative thickness swaps the two.
    const LineSeg ground = SegmentOf(d.SurfacePlane[0], d.SurfacePlane[1]);
    const TPoint offset = PolarToOffset(SatSub(d.DipAngle, 90), d.TrueThickness);
    const std::int64_t dx =
        DrawnDipDirection(d) == Direction::East ? offset.X : -static_cast<std::int64_t>(offset.X);
    const auto moved = [&ground](std::int64_t byX, std::int64_t byY) {
        return LineSeg{SatAdd(ground.X1, byX), SatAdd(ground.Y1, byY), SatAdd(ground.X2, byX),
                       SatAdd(ground.Y2, byY)};
    };
    const Extended ex = static_cast<Extended>(ground.X2) - ground.X1;
    const Extended ey = static_cast<Extended>(ground.Y2) - ground.Y1;
    // The block lies on the clockwise side (on the screen) of the edge from left to right.
    const bool intoBlock =
        ex * -static_cast<Extended>(offset.Y) - ey * -static_cast<Extended>(dx) > 0.0L;
    const LineSeg beneath =
        intoBlock ? moved(-dx, -static_cast<std::int64_t>(offset.Y)) : moved(dx, offset.Y);
    const bool positive = d.TrueThickness >= 0;
    d.UpperContact = positive ? ground : beneath;
    d.LowerContact = positive ? beneath : ground;
    OutcropOverWholeGround(d);
    if (FrontEdgeVertical(d)) {
        SectionOnCliff(d);
    } else {
        BuildSectionUnderGround(d, beneath);
    }
}

}  // namespace korvalen
