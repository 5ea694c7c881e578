#pragma once

#include <optional>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"

namespace korvalen {

// A pixel in the middle of the bed as the diagram draws it, in the construction's pixels: the
// centre of area of the larger of the bed's two faces that take a press (the outcrop on the
// ground and the section on the front face), or where that centre falls outside a thin face,
// the face's pixel nearest to it. Nothing where neither face has an area (a bed of no
// thickness, a bed past the block).
std::optional<TPoint> BedMiddle(const DiagramState& d);

}  // namespace korvalen
