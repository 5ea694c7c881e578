#pragma once

namespace korvalen {

// Whether the bed, as the construction placed it from the front face's top edge, misses the
// block: both contacts meet the ground surface only beyond the same end of its front edge
// (BedClearOfGround), although the bed is not parallel to the ground. That happens with a dip
// gentler than a ground slope in the same direction, with a dip only a little steeper, and
// with steep slopes whose block is too narrow for the bed's fixed starting point.
bool BedMissesBlock();

// Places the bed again, keeping dip, thickness and directions, so that its lower contact
// crosses the ground surface's front edge at the edge's middle point, and builds BedTop,
// BedFront and BedSide from there. Requires the contacts' first construction (ComputeBed).
void PlaceBedThroughGroundMiddle();

}  // namespace korvalen
