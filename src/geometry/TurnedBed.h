#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Types.h"

namespace korvalen {

// One face of the bed as drawn where its strike is turned: the corners in order around the
// face, in pixels, without a closing repeat; and for each corner, whether the edge from it to
// the next corner is a contact (drawn in red) or lies on an edge of the block or of the ground
// surface (where the block's black edge shows through the bed).
struct BedOutline {
    std::vector<TPoint> Corners;
    std::vector<bool> ContactEdges;

    bool Empty() const { return Corners.empty(); }
    friend bool operator==(const BedOutline&, const BedOutline&) = default;
};

// The bed of a turned strike, built in three dimensions and projected with the diagram's
// oblique view (see the model room). Everything is in the construction's pixels: where the
// block is seen from the west, those of the mirrored setting, which the canvas mirrors.
struct TurnedBed {
    BedOutline OnGround;  // the outcrop on the ground surface
    BedOutline OnFront;   // the section on the front face
    BedOutline OnSide;    // the section on the side face the view shows
    // On a ground of several pieces (a valley), the faces under every piece after the first,
    // drawn as those above are: outcrop, front and side section for each further piece.
    std::vector<BedOutline> MoreFaces;
    // The upper contact's trace across the hidden back face, drawn dotted; empty where it
    // does not cross it below the ground.
    std::vector<TPoint> HiddenTrace;
    // Across a valley, where the trace leaves the back face between its two sides (it runs
    // above the floor's notch): its part under the east side, drawn the same way.
    std::vector<TPoint> HiddenTraceEast;
    // Where the contacts cross the ground's front edge, west first, where both cross it
    // between its ends: the outcrop width along the front edge is measured between them.
    std::optional<LineSeg> FrontEdgeWidth;
    // The lower contact's trace across the front face below the ground, where the apparent dip
    // shows; and a line at right angles to the bed from one contact to the other through the
    // middle of the bed in the block, where the true thickness is labelled.
    LineSeg FrontTrace;
    LineSeg ThicknessLine;
    // The strike-and-dip symbol on the ground surface: the strike line and the tick from its
    // middle towards the dip (the dip is written beyond the tick's end).
    LineSeg StrikeLine;
    LineSeg DipTick;

    friend bool operator==(const TurnedBed&, const TurnedBed&) = default;
};

}  // namespace korvalen
