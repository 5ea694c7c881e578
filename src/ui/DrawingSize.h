#pragma once

#include <QSize>

#include "geometry/DiagramState.h"

namespace korvalen {

// The smallest drawing that shows the whole block with its annotation, for the block's size
// in the diagram state. The full paint places the block's front face 10 pixels above the
// bottom of the drawing and centres the block with its receding faces; the same 10 pixels
// are kept above the back edge. Beside the block there is room for the true-thickness line
// and its label, which reach up to 48 pixels beyond the front face's left edge (the default
// thickness, the ground and the bed both steep to the right); the centred block gets that
// room on both sides. With the default block (500 x 450, depth 200) this is 800 x 570.
QSize MinimumDrawingSize(const DiagramState& d);

}  // namespace korvalen
