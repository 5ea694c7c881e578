#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/DiagramModel.h"

// The construction of a diagram at any dip azimuth. Where the strike runs straight into the
// block (azimuth 90 or 270) or the bed is level, it is today's construction in whole pixels,
// exactly. At any other azimuth the block and the ground are today's as well, and the bed
// comes from the model in three dimensions: the slab between its contacts clipped by the
// ground surface, the front face and the side face the view shows, projected with the
// diagram's oblique view and rounded once to pixels. Where the ground is a valley (a setting's
// Valley, NormalValley), it is the valley's construction (ValleyDiagram.h) at every azimuth.
namespace korvalen::model {

void ConstructAnyDiagram(DiagramState& d, const DiagramSettings& settings, std::int32_t imageWidth,
                         std::int32_t imageHeight);

}  // namespace korvalen::model
