#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/BlockModel.h"
#include "model/ObliqueView.h"

// The block, ground and bed in three dimensions that a diagram of a setting draws, at any dip
// azimuth, today's strike into the block included.
namespace korvalen::model {

struct DiagramModel {
    ObliqueView view;       // the diagram's oblique view, seen from the side today's draws
    BlockModel model;       // one ground piece, one bed
    double azimuth = 90.0;  // the bed's dip azimuth, clockwise from north
};

// The model of the setting's bed in the diagram of imageWidth x imageHeight. `today` is today's
// construction of the setting (ConstructDiagram, the dip due east or west, the side the
// azimuth leans to), whose block, ground and outcrop the model follows: the bed's middle on the
// ground's front edge is today's outcrop middle weighted by |sin A| (the edge's middle towards
// north and south), and within 10 degrees of east or west its thickness is scaled so that its
// width along the front edge is today's whole-pixel width, going over to the true thickness.
// So at 90 and 270 the model's outcrop is the one today's construction draws, its width along
// the front edge today's measured width exactly. A bed that lies along the ground at 90 or 270
// keeps its top through the ground's highest point while it crosses the ground at less than
// 10 degrees.
DiagramModel ModelOfDiagram(const DiagramState& today, const DiagramSettings& settings,
                            std::int32_t imageWidth, std::int32_t imageHeight);

// Where along the ground's front edge the outcrop of today's construction has its middle: 0 at
// the edge's drawn left end, 1 at its right end.
double TodaysOutcropMiddle(const DiagramState& d);

}  // namespace korvalen::model
