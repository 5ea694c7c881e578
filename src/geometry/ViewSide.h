#pragma once

#include <cstdint>

#include "geometry/Direction.h"

namespace korvalen {

// The oblique view looks at the block from the south-east: a point moved back goes right
// and up by half as much, so the ground surface is seen from above while its front edge
// falls to the west less steeply than the receding edges rise, tan(slope) < 1/2. From a
// slope of 27 degrees to the west the ground surface faces away from that view, and its
// outcrop could not be seen; the block is then seen from the south-west instead: the
// picture is the mirror image (about the drawing's vertical middle) of the mirrored
// setting's, the block receding to the upper left, west still on the left.
inline constexpr std::int32_t kSeenFromWestFromSlope = 27;

inline constexpr bool SeenFromWest(std::int32_t slopeAngle, Direction slopeDirection) {
    return slopeDirection == Direction::West && slopeAngle >= kSeenFromWestFromSlope;
}

struct DiagramState;

bool SeenFromWest(const DiagramState& d);

// The directions the construction and the painter draw with. Seen from the west the picture is
// that of the mirrored setting, both directions swapped. A horizontal bed has no dip
// direction: it is drawn dipping the way the ground slopes as drawn, which puts it in the
// ground whichever way it is said to dip.
Direction DrawnSlopeDirection(const DiagramState& d);
Direction DrawnDipDirection(const DiagramState& d);

}  // namespace korvalen
