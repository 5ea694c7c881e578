#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/ValleyGround.h"

// The construction of a setting whose ground is a valley: the block and its frame as on the
// plane, the ground as the valley's two sides, the bed placed in the valley, and every face
// projected with the diagram's oblique view as a turned bed's are.
namespace korvalen::model {

// The valley a setting's GroundValley makes in the box: its floor through the middle of the
// block's width, as high as the block allows (ValleyIn).
Valley ValleyOf(const Box& box, const GroundValley& valley);

// The block, the valley's ground and the bed that a diagram of the setting draws. The bed's
// middle plane (halfway between its contacts) goes through the floor's line at half the
// block's depth: both contacts then cross the floor inside the block, on either side of that
// point, whichever way the bed dips, so the picture shows where the outcrop's V points.
struct ValleyDiagramModel {
    ObliqueView view;  // always seen from the south-east
    Valley valley;
    BlockModel model;  // the valley's ground pieces, one bed
};
ValleyDiagramModel ValleyModelOf(const DiagramSettings& settings, std::int32_t imageWidth,
                                 std::int32_t imageHeight);

// Whether a valley can be drawn in the box: both sides face the oblique view from above (a
// side rising east steeper than the receding edges, or a floor falling away faster than they
// rise, would be seen from beneath), and the floor stays above the block's base all along.
enum class ValleyFit : std::uint8_t { Fits, FacesAway, BelowBase };
ValleyFit FitOfValley(const Box& box, const BlockPixels& block, const GroundValley& valley);

// Builds d for a setting with a valley (settings.Valley holds one): the frame and block size
// of the plane's construction, d.ValleyFaces with the ground's pieces and the block's edges,
// and d.Turned with the bed's outcrop, front and side section on each piece (the first piece's
// in OnGround, OnFront and OnSide, the others' in MoreFaces, three each), the traces and the
// thickness line. The width along the front edge is measured where the front edge is one
// segment; across two sides it has no single value (d.ValleyFaces->SingleFrontEdge false,
// d.OutcropWidth 0).
void ConstructValleyDiagram(DiagramState& d, const DiagramSettings& settings,
                            std::int32_t imageWidth, std::int32_t imageHeight);

}  // namespace korvalen::model
