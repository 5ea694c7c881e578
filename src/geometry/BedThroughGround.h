#pragma once

#include <optional>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"

namespace korvalen {

// Whether the construction from the front face's top edge shows the bed's whole outcrop: the
// bed is not horizontal and both contacts cross the ground surface's front edge strictly
// between its ends. Requires the contacts of that construction.
bool OutcropWithinFrontEdge(const DiagramState& d);

// The bed is parallel to the ground surface (dip equal to slope the same way, a vertical bed
// on vertical ground whichever way it is said to dip, a horizontal bed on level ground).
bool BedAlongGround(const DiagramState& d);

// Places the bed again, keeping dip, thickness and directions, so that the middle of its
// outcrop (midway between the two contacts' crossings of the front edge's line) lies at the
// middle of the front edge, and builds BedTop, BedFront and BedSide from there. An outcrop
// that fits on the edge shows whole; a wider one covers the whole ground surface, and the
// section is the part of the front face between the ground and the contact beneath it.
void PlaceBedAcrossGroundMiddle(DiagramState& d);

// The same with the middle of the outcrop at `middle`, a fraction of the front edge from its
// left end (0) to its right end (1). Where the whole outcrop fits and rounding its crossings
// to their nearest pixels would put them more than `largestError` off the relation's width,
// each goes to the pixel around its exact point that brings the width closest.
void PlaceBedAcrossGroundAt(DiagramState& d, Extended middle, Extended largestError);

// The outcrop width the relation gives, |t| / |sin(angle between bed and ground)|, for the
// setting as drawn; none where the bed is parallel to the ground.
std::optional<Extended> RelationWidth(const DiagramState& d);

// A bed parallel to the ground forms the ground surface: the whole surface is its outcrop,
// one contact is the ground itself and the other lies the true thickness beneath it, at right
// angles.
void PlaceBedAlongGround(DiagramState& d);

}  // namespace korvalen
