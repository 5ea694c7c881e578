#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BlockEdges.h"
#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/Colors.h"
#include "render/DiagramControls.h"
#include "render/SceneLanguage.h"

namespace korvalen {

// Paints the block diagram from the diagram state it is given onto the drawing surface, and
// builds that state's faces where a drawing step needs them. Apart from the
// white frame of the full paint, every figure is drawn in pmNotXor, so drawing a figure a
// second time with the same points removes it: the slider's changes erase the moving
// figures from their stored faces, recompute the faces, and draw them again.
class DiagramPainter {
  public:
    DiagramPainter(DiagramState& diagram, Canvas& canvas, DiagramControls& controls,
                   SceneLanguage language = {});

    // The main window's paint: the full paint while the diagram is stale, then on every
    // call the re-selection of the radio groups (which may nest a further paint).
    void FormPaint();

    // Draws the vertical edge of the block at Corner (1 to 4) with the current pen.
    void DrawVertLineConnectingcornersOfPlane(std::int32_t Corner);
    // The block's verticals and its hidden bottom edges, as far as the ground surface leaves
    // them.
    void DrawSideLines();
    // The bed's three faces, hatched and outlined in Color, in the current pen mode.
    void PlotBed(TColor Color);
    // Moves the ground surface to NewSlope, which the caller has already stored in
    // SlopeAngle, and rebuilds and redraws the bed in it.
    void ChangeSlope(std::int32_t NewSlope);
    // Rebuilds the bed and shows the measured outcrop width on the outcrop-width line.
    void ComputeBed();

    Canvas& Surface() { return canvas_; }

  private:
    void FullPaint();
    void DrawEdges(const std::vector<BlockEdge>& edges);
    void MoveBlockEdges();
    void DrawGroundSurface();
    void PlotContact();

    DiagramState& diagram_;
    Canvas& canvas_;
    DiagramControls& controls_;
    SceneLanguage language_;

    // The block's edges as the picture shows them, so that a change of slope erases exactly
    // those that no longer belong to the block.
    std::vector<BlockEdge> edgesOnPicture_;
};

}  // namespace korvalen
