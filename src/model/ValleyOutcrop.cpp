#include "model/ValleyOutcrop.h"

#include <cmath>

#include "model/ConvexPolygon.h"
#include "model/Sections.h"

namespace korvalen::model {

namespace {

// A plane this close to parallel to the floor's line (the cosine of the angle between its
// normal and the line's direction) runs along it.
constexpr double kAlongFloor = 1e-12;

bool InsideBox(const Box& box, Vec3 p) {
    for (const Plane& face : BoxFaces(box)) {
        if (SignedDistance(face, p) > kClipTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Vec3> FloorCrossing(const Box& box, const Valley& valley, const Plane& plane) {
    const FloorLine floor = FloorLineOf(valley);
    const double rate = Dot(plane.normal, floor.along);
    if (std::fabs(rate) <= kAlongFloor * Norm(floor.along)) {
        return std::nullopt;
    }
    const double y = (plane.offset - Dot(plane.normal, floor.atFront)) / rate;
    const Vec3 p = floor.atFront + y * floor.along;
    if (!InsideBox(box, p)) {
        return std::nullopt;
    }
    return p;
}

std::optional<TraceArm> ArmOnPiece(const Box& box, const Valley& valley, const GroundPiece& piece,
                                   const Plane& plane) {
    // A slab of no thickness leaves the segment of the surface on the plane.
    const ConvexPolygon trace =
        ClipToSlab(GroundSurface(box, piece), plane.normal, plane.offset, plane.offset);
    if (trace.empty() || trace.size() > 2) {
        return std::nullopt;
    }
    const Vec3 a = trace[0];
    const Vec3 b = trace[trace.size() - 1];
    if (std::fabs(a.x - valley.floorX) <= std::fabs(b.x - valley.floorX)) {
        return TraceArm{a, b};
    }
    return TraceArm{b, a};
}

ContactOnValley ContactOn(const Box& box, const Valley& valley, const Ground& ground,
                          const Plane& contact) {
    ContactOnValley on{FloorCrossing(box, valley, contact), {}};
    on.arms.reserve(ground.pieces.size());
    for (const GroundPiece& piece : ground.pieces) {
        on.arms.push_back(ArmOnPiece(box, valley, piece, contact));
    }
    return on;
}

BedOnValley BedOn(const Box& box, const Valley& valley, const Ground& ground, const Bed& bed) {
    return {ContactOn(box, valley, ground, bed.LowerContact()),
            ContactOn(box, valley, ground, bed.UpperContact())};
}

}  // namespace korvalen::model
