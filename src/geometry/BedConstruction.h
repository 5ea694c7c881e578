#pragma once

#include <cstdint>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"

namespace korvalen {

// Places the start of LowerContact on the line of the front face's top edge, one seventh
// of the block's width in from the corner opposite to the dip direction.
void PlaceLowerContactStart(DiagramState& d);

// Builds the contacts, BedTop, BedFront and BedSide from the current settings and
// measures OutcropWidth. Requires the block frame to be current.
void ComputeBed(DiagramState& d);

// The three face builders, run by ComputeBed in this order.
void CalculateTopBedPoly(DiagramState& d);
void CalculateFrontBedPoly(DiagramState& d, std::int32_t Dip);
void CalculateSideBedPoly(DiagramState& d);

// The front face's edges, each from its first point to its second: the bottom edge from the
// bottom-left corner, the right and left edges from their bottom corners up to the ground
// surface's front edge.
LineSeg BottomEdge(const DiagramState& d);
LineSeg RightEdge(const DiagramState& d);
LineSeg LeftEdge(const DiagramState& d);

}  // namespace korvalen
