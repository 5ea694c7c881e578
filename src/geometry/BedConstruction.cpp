#include "geometry/BedConstruction.h"

#include <cmath>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "geometry/WidthByRelation.h"

namespace korvalen {

namespace {

TPoint EndOf(const LineSeg& Seg) {
    return {Seg.X2, Seg.Y2};
}

// A contact's trace down the front face runs from where it crosses the ground towards the
// contact's end. Where the ground cuts the contact near its end, or past it, the few pixels
// left between the whole-pixel crossing and the end no longer give the contact's direction
// (a gentle dip over a short rest rounds to a level line, which meets the bottom edge
// nowhere). The trace is then followed in the contact's own direction, from the crossing the
// contact's own length, wherever the two ways of following it leave the face more than two
// pixels apart.
constexpr Extended kTraceAgreement = 2.0L;

LineSeg OwnDirectionFrom(TPoint crossing, const LineSeg& contact) {
    return SegmentOf(crossing, {SatAdd(crossing.X, std::int64_t{contact.X2} - contact.X1),
                                SatAdd(crossing.Y, std::int64_t{contact.Y2} - contact.Y1)});
}

template <typename LeaveFace>
TPoint FollowTrace(TPoint crossing, const LineSeg& contact, LeaveFace leave) {
    const TPoint towardsEnd = leave(SegmentOf(crossing, EndOf(contact)));
    if (contact.X1 == contact.X2 && contact.Y1 == contact.Y2) {
        return towardsEnd;
    }
    const TPoint ownWay = leave(OwnDirectionFrom(crossing, contact));
    const Extended dx = static_cast<Extended>(ownWay.X) - towardsEnd.X;
    const Extended dy = static_cast<Extended>(ownWay.Y) - towardsEnd.Y;
    return dx * dx + dy * dy > kTraceAgreement * kTraceAgreement ? ownWay : towardsEnd;
}

// A trace that leaves the front face close by a bottom corner can meet the bottom edge's line
// just outside the face and the side edge's line just below the corner: it leaves through the
// corner.
TPoint OnSideEdge(TPoint onSideLine, TPoint bottomCorner) {
    return onSideLine.Y > bottomCorner.Y ? bottomCorner : onSideLine;
}

// The ground's front edge ends on the bottom edge short of the front face's bottom corner
// (0 left, 1 right): the ground has cut that corner away.
bool CornerCutAway(const DiagramState& d, std::size_t corner) {
    const TPoint end = d.SurfacePlane[corner];
    const TPoint bottom = d.BasePlane[corner];
    return end.Y >= bottom.Y && (corner == 1 ? end.X < bottom.X : end.X > bottom.X);
}

}  // namespace

LineSeg BottomEdge(const DiagramState& d) {
    return SegmentOf(d.BasePlane[0], d.BasePlane[1]);
}
LineSeg RightEdge(const DiagramState& d) {
    return SegmentOf(d.BasePlane[1], d.SurfacePlane[1]);
}
LineSeg LeftEdge(const DiagramState& d) {
    return SegmentOf(d.BasePlane[0], d.SurfacePlane[0]);
}

void PlaceLowerContactStart(DiagramState& d) {
    const std::int32_t offset = RoundToInt(static_cast<Extended>(d.BlockWidth) / 7.0L);
    d.LowerContact.X1 = DrawnDipDirection(d) == Direction::West ? SatSub(d.FrontTopRight.X, offset)
                                                                : SatAdd(d.FrontTopLeft.X, offset);
    d.LowerContact.Y1 = d.FrontTopLeft.Y;
}

void ComputeBed(DiagramState& d) {
    if (PlaceBedFromTopEdge(d)) {
        HoldOutcropToRelation(d);
    }
    d.OutcropWidth = Distance(d.BedTop[0].X, d.BedTop[0].Y, d.BedTop[3].X, d.BedTop[3].Y);
}

void CalculateTopBedPoly(DiagramState& d) {
    const FacePolygon& surface = d.SurfacePlane;
    const LineSeg frontEdge = SegmentOf(surface[0], surface[1]);

    // Where each contact meets the ground surface's front edge (its unbounded line).
    // Meeting points at or beyond the edge's right end are held at that end.
    d.BedTop[0] = IntersectLines(d.LowerContact, frontEdge);
    if (d.BedTop[0].X >= surface[1].X) {
        d.BedTop[0] = surface[1];
    }
    d.BedTop[3] = IntersectLines(d.UpperContact, frontEdge);
    d.BedTop[2] = MovedBack(d, d.BedTop[3]);
    if (d.BedTop[3].X >= surface[1].X) {
        d.BedTop[3] = surface[1];
        d.BedTop[2] = surface[2];
    }
    // The back end of the lower contact's outcrop follows the final front end.
    d.BedTop[1] = MovedBack(d, d.BedTop[0]);
    d.BedTop[4] = d.BedTop[0];

    if (d.DipAngle == 0) {
        // A horizontal bed crops out over the whole ground surface.
        d.BedTop[0] = surface[0];
        d.BedTop[1] = surface[3];
        d.BedTop[2] = surface[2];
        d.BedTop[3] = surface[1];
        d.BedTop[4] = d.BedTop[0];
    }
}

void CalculateFrontBedPoly(DiagramState& d, std::int32_t /*Dip*/) {
    // The section follows from the contacts and BedTop alone; the dip argument is kept
    // for the callers' convenience only.
    const FacePolygon& surface = d.SurfacePlane;
    const FacePolygon& base = d.BasePlane;
    FacePolygon& front = d.BedFront;

    front[5] = {0, 0};
    front[0] = d.BedTop[0];
    front[1] = d.BedTop[3];

    // Lower end of the lower contact's trace: through the bottom edge, or through a side
    // edge when its meeting point with the bottom edge's line lies strictly beyond one.
    const TPoint lowerEnd = FollowTrace(front[0], d.LowerContact, [&](const LineSeg& trace) {
        const TPoint onBottom = IntersectLines(trace, BottomEdge(d));
        if (onBottom.X > base[1].X) {
            return OnSideEdge(IntersectLines(trace, RightEdge(d)), base[1]);
        }
        if (onBottom.X < base[0].X) {
            return OnSideEdge(IntersectLines(trace, LeftEdge(d)), base[0]);
        }
        return onBottom;
    });
    // An end far left of the front face is no point of the face and is replaced by the ground
    // surface's right end. The limit is taken relative to the block (half its depth left of
    // the face), not to the image's first column: with the usual frame, where the face starts
    // at X 50, both give the same faces, but in a narrow image, where the block starts left of
    // the image, a test against column 0 would throw away every real lower end.
    const std::int32_t farLeft = SatSub(base[0].X, Div2(d.BlockDepth));
    front[3] = lowerEnd.X > farLeft ? lowerEnd : surface[1];

    // Lower end of the upper contact's trace. When the upper contact was held at an end of
    // the ground surface's front edge (or lies along the whole surface, dip 0), it lies
    // above the ground across the face and its trace ends at that corner. Intersecting the
    // zero-length segment at the right-hand corner with the face's edges gives that corner
    // too, except at the slope where the ground surface ends exactly on the bottom-right
    // corner: the right edge then has no length either, the two point-lines coincide and
    // their "intersection" lies at X 0. The corner is therefore taken directly.
    TPoint upperEnd;
    if (front[1].X >= surface[1].X) {
        upperEnd = surface[1];
    } else if (front[1].X <= surface[0].X) {
        upperEnd = surface[0];
    } else {
        upperEnd = FollowTrace(front[1], d.UpperContact, [&](const LineSeg& trace) {
            const TPoint onBottom = IntersectLines(trace, BottomEdge(d));
            if (onBottom.X >= base[1].X) {
                return OnSideEdge(IntersectLines(trace, RightEdge(d)), base[1]);
            }
            if (onBottom.X <= surface[0].X) {
                return OnSideEdge(IntersectLines(trace, LeftEdge(d)), base[0]);
            }
            return onBottom;
        });
    }
    front[2] = upperEnd;
    front[4] = front[0];

    // The section covers the bottom-right corner when the upper contact leaves through the
    // right edge and the lower one further left; the corner becomes a fifth point. Where the
    // ground's front edge ends on the bottom edge, that corner is cut away with the side face:
    // the section then ends on the bottom edge.
    if (!CornerCutAway(d, 1) && surface[1].X <= front[2].X && surface[1].X > front[3].X) {
        front[4] = front[3];
        front[3] = base[1];
        front[5] = front[0];
    }
    // The mirror case at the bottom-left corner.
    if (!CornerCutAway(d, 0) && surface[0].X >= front[2].X && surface[0].X < front[3].X) {
        front[4] = front[3];
        front[3] = base[0];
        front[5] = front[0];
    }
}

void CalculateSideBedPoly(DiagramState& d) {
    FacePolygon& side = d.BedSide;
    for (std::size_t i = 0; i < 5; ++i) {
        side[i] = {0, 0};
    }
    // Going down its dip from the ground, a bed dipping to the left does not reach the right
    // side face.
    if (DrawnDipDirection(d) == Direction::West) {
        return;
    }
    // The upper contact leaves the front face through the bottom edge short of the right
    // edge, so the bed does not reach the side face either.
    const TPoint upperEnd = d.BedFront[2];
    if (upperEnd.X < d.SurfacePlane[1].X && upperEnd.Y >= d.BasePlane[1].Y) {
        return;
    }
    // Where the ground cut the bottom-right corner away, it took the side face with it.
    if (CornerCutAway(d, 1)) {
        return;
    }
    // The part of the section on the right edge runs straight back across the side face.
    side[0] = upperEnd;
    side[1] = MovedBack(d, side[0]);
    side[3] = d.BedFront[3];
    side[2] = MovedBack(d, side[3]);
    side[4] = side[0];
}

}  // namespace korvalen
