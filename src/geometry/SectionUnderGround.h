#pragma once

#include "geometry/DiagramState.h"
#include "geometry/Types.h"

namespace korvalen {

// The bed's section on the front face when its outcrop covers the whole ground surface: the
// part of the front face between the ground surface's front edge and the one contact that
// runs beneath the ground across the block (Buried, taken as an unbounded line). Builds
// BedFront (entries 0 to 4, entry 5 the closing repeat when the section has five corners)
// and BedSide (the part of the section on the right edge carried straight back). The
// corners are ordered so that the section's edges along the block's own edges come where the
// painter draws them twice, leaving the contact and the ground edge drawn.
void BuildSectionUnderGround(DiagramState& d, const LineSeg& Buried);

}  // namespace korvalen
