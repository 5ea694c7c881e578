#pragma once

#include <cstdint>

#include "geometry/Types.h"

namespace korvalen {

// Places the start of LowerContact on the line of the front face's top edge, one seventh
// of the block's width in from the corner opposite to the dip direction.
void PlaceLowerContactStart();

// Builds the contacts, BedTop, BedFront and BedSide from the current settings and
// measures OutcropWidth. Requires the block frame to be current.
void ComputeBed();

// The three face builders, run by ComputeBed in this order.
void CalculateTopBedPoly();
void CalculateFrontBedPoly(std::int32_t Dip);
void CalculateSideBedPoly();

// The front face's edges, each from its first point to its second: the bottom edge from the
// bottom-left corner, the right and left edges from their bottom corners up to the ground
// surface's front edge.
LineSeg BottomEdge();
LineSeg RightEdge();
LineSeg LeftEdge();

}  // namespace korvalen
