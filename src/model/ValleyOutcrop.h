#pragma once

#include <optional>
#include <vector>

#include "model/BlockModel.h"
#include "model/Plane.h"
#include "model/ValleyGround.h"
#include "model/Vec3.h"

namespace korvalen::model {

// One arm of a contact's trace on a ground piece: the segment where the contact's plane cuts
// the piece's surface inside the block, its first end the one nearer the floor's line (on it,
// where the contact crosses the floor there) and the other where the trace meets a face of
// the block.
struct TraceArm {
    Vec3 nearFloor;
    Vec3 far;
};

// Where one contact meets the valley's ground: the point where it crosses the floor's line
// inside the block (the apex of the outcrop's V), and its arm on each ground piece, in the
// ground's order. A contact runs along the floor, and has no crossing, where it is parallel
// to the floor's line. A piece the contact misses has no arm, and neither has one whose plane
// is the contact's own (the whole piece lies on the contact).
struct ContactOnValley {
    std::optional<Vec3> onFloor;
    std::vector<std::optional<TraceArm>> arms;
};

// The point where the plane meets the floor's line, if that lies inside the block (within
// the clipping tolerance of its faces); none where the plane runs parallel to the line.
std::optional<Vec3> FloorCrossing(const Box& box, const Valley& valley, const Plane& plane);

// The trace of a plane on one ground piece inside the block, as an arm from the end nearer
// the floor's line; none where the plane misses the piece or contains it.
std::optional<TraceArm> ArmOnPiece(const Box& box, const Valley& valley, const GroundPiece& piece,
                                   const Plane& plane);

// The bed's two contacts on the valley's ground (the ground ValleyGround made of it).
struct BedOnValley {
    ContactOnValley lower;
    ContactOnValley upper;
};
ContactOnValley ContactOn(const Box& box, const Valley& valley, const Ground& ground,
                          const Plane& contact);
BedOnValley BedOn(const Box& box, const Valley& valley, const Ground& ground, const Bed& bed);

}  // namespace korvalen::model
