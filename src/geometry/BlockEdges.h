#pragma once

#include <vector>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"

namespace korvalen {

// One stroke of the block's edges: a polyline drawn from its first point through the others,
// solid where the edge is in sight, dotted where the block hides it. A dotted pattern runs on
// along the whole stroke, so a stroke is drawn and erased as one piece.
struct BlockEdge {
    std::vector<TPoint> Points;
    bool Hidden = false;
    friend bool operator==(const BlockEdge&, const BlockEdge&) = default;
};

// The edges of the block that the ground surface leaves: the front face's part below the
// ground surface's front edge, carried back by the depth offset. The ground surface's own
// outline is drawn with the ground surface and is not among them.
struct BlockOutline {
    // The vertical edges and the hidden bottom edges, in drawing order.
    std::vector<BlockEdge> SideLines;
    // The visible bottom edges: of the front face, then of the right side face.
    std::vector<BlockEdge> BottomEdges;
    friend bool operator==(const BlockOutline&, const BlockOutline&) = default;
};

// The block's edges for d's SurfacePlane and BasePlane.
//
// The ground surface is built for the setting as drawn (a slope to the west steep enough to
// reach the bottom edge is seen from the west, as the mirrored setting): it descends to the
// left only at slopes too gentle for that.
//
// While the ground surface's front edge ends on a side edge of the front face the block keeps
// all its corners: the three solid verticals (front-left, front-right, back-right), the dotted
// bottom-back and bottom-left edges as one stroke, the dotted back-left vertical, and the
// visible bottom edges as one stroke. Once the front edge reaches the bottom edge, the corner
// on the down-slope side is cut away with the edges that meet there; the bottom edges end
// where the ground surface meets them. An edge with no length, or one that lies along the
// ground surface's outline (at a slope of 90 degrees the block has no volume), is left out.
BlockOutline BuildBlockOutline(const DiagramState& d);

}  // namespace korvalen
