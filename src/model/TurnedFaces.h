#pragma once

#include "geometry/DiagramState.h"
#include "geometry/TurnedBed.h"
#include "model/BlockModel.h"
#include "model/ConvexPolygon.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"

// The pieces of a bed drawn from the model: its sections as outlines in pixels, the
// strike-and-dip symbol and the width along the ground's front edge. The construction of a
// turned strike and that of a valley both draw the bed with them.
namespace korvalen::model {

// A section as drawn: its corners in pixels and, for each, whether the edge to the next
// corner lies on one of the bed's contacts.
BedOutline OutlineOf(const ObliqueView& view, const ConvexPolygon& section, const Bed& bed);

// Corners of two faces that stand for one point of the block's edges land on one pixel; a
// rounding that split them would leave a speck of red where the edges should cancel. Moves
// every corner of `to` within a pixel of a corner of `from` onto it.
void JoinCorners(const BedOutline& from, BedOutline& to);

LineSeg Segment(TPoint a, TPoint b);

// The strike-and-dip symbol at the centre of `on` (the outcrop, or the ground where the bed
// misses it) on the ground plane, for a bed dipping towards `azimuth`.
void AddStrikeSymbol(const ObliqueView& view, const Plane& ground, const ConvexPolygon& on,
                     double azimuth, TurnedBed& bed);

// The outcrop along the ground's front edge: where the contacts cross it (d.Turned's
// FrontEdgeWidth where both do between its ends), the width between them (d.OutcropWidth)
// and how much of the edge the bed covers (d.Outcrop). d.Turned must hold a value.
void MeasureFrontEdge(const ObliqueView& view, const FrontEdge& edge, const Bed& bed,
                      DiagramState& d);

}  // namespace korvalen::model
