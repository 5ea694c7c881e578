#pragma once

#include <vector>

#include "geometry/Direction.h"
#include "model/BlockModel.h"
#include "model/ConvexPolygon.h"

namespace korvalen::model {

// The ground surface's own polygon inside the block: the piece's plane cut by the box's six
// faces and the piece's region.
ConvexPolygon GroundSurface(const Box& box, const GroundPiece& ground);

// A face of the block (front or side) below the ground piece: the face clipped by the ground's
// half-space and the piece's region.
ConvexPolygon FaceBelowGround(const ConvexPolygon& face, const GroundPiece& ground);

// The part of a polygon inside the bed's slab.
ConvexPolygon InsideBed(const ConvexPolygon& polygon, const Bed& bed);

// A corner lies on a plane's trace where it is this close to the plane, in world units (pixels
// of the front face): far above the clipping's rounding, far below a pixel.
inline constexpr double kOnTrace = 1e-6;

// Where a plane crosses a convex polygon: the two ends of its trace (the first and the last
// crossing found going round), or fewer where it misses the polygon or touches one corner.
std::vector<Vec3> TraceAcross(const ConvexPolygon& polygon, const Plane& plane);

// The ground's front edge: where the ground surface meets the front face, from its west end
// to its east end (both the same point when the ground misses the front face).
struct FrontEdge {
    Vec3 west;
    Vec3 east;
    bool exists = false;
};
FrontEdge GroundFrontEdge(const Box& box, const GroundPiece& ground);

// Every section the view shows of one bed under one ground piece: the ground surface in the
// block, the bed's outcrop on it, and the bed on the front face and on the side face seen
// (the east face for a view from the south-east, the west face from the south-west), each
// possibly empty.
struct BedSections {
    ConvexPolygon ground;
    ConvexPolygon bedOnGround;
    ConvexPolygon bedOnFront;
    ConvexPolygon bedOnSide;
};
BedSections SectionsOf(const Box& box, const GroundPiece& ground, const Bed& bed,
                       Direction sideShown);

// The sections of one bed under every piece of the ground, one BedSections for each piece in
// the ground's order: the rock is the union of the pieces' prisms, so each section of the
// whole ground is the union of the pieces' polygons, which meet only along the pieces' bounds.
std::vector<BedSections> SectionsOfGround(const Box& box, const Ground& ground, const Bed& bed,
                                          Direction sideShown);

}  // namespace korvalen::model
