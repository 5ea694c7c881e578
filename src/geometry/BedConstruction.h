#pragma once

#include <cstdint>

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

}  // namespace korvalen
