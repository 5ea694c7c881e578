#pragma once

#include <vector>

#include "geometry/Types.h"

namespace korvalen {

// The block under a valley's ground as drawn, in the construction's pixels: the ground's
// pieces (each a plane, the two sides of the valley, corners in order without a closing
// repeat), the block's edges in sight (each segment once, the valley's floor among them where
// the two sides meet) and the hidden edges behind the block, drawn dotted.
struct ValleyDrawing {
    std::vector<std::vector<TPoint>> GroundPieces;
    std::vector<LineSeg> Edges;
    std::vector<std::vector<TPoint>> HiddenEdges;
    // Whether the ground's front edge is one straight segment (a valley of level sides, whose
    // ground is one plane falling along the floor): only then has the outcrop one width along
    // it. Across a valley's two sides the front edge bends at the floor, and the width along
    // it has no single value.
    bool SingleFrontEdge = false;

    friend bool operator==(const ValleyDrawing&, const ValleyDrawing&) = default;
};

}  // namespace korvalen
