#pragma once

#include "geometry/DiagramState.h"

namespace korvalen {

// The bed placed from the front face's top edge takes the contacts' offset in whole pixels
// before it intersects them with the ground, and a small angle between bed and ground
// magnifies that rounding many times. Where the whole outcrop it shows lies further from the
// relation's width than the tolerance, or further than 2 pixels from the width its mirror
// image shows, the bed is placed by the relation instead: the middle of the outcrop kept,
// the contacts' crossings half the relation's width either side of it, each rounded once.
// Requires the contacts and faces of that placement, its whole outcrop on the front edge.
void HoldOutcropToRelation(DiagramState& d);

// The placement from the front face's top edge, and where it does not show the whole
// outcrop, the placement through the ground (see BedThroughGround.h). Returns whether the
// placement from the top edge was kept.
bool PlaceBedFromTopEdge(DiagramState& d);

}  // namespace korvalen
