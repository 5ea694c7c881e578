#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/BlockEdges.h"
#include "geometry/DiagramState.h"
#include "geometry/PatternBitmap.h"
#include "render/Canvas.h"
#include "render/FigureList.h"

namespace korvalen {

// The figures of the block diagram of a construction, in the order they are painted, all in
// the NOT-exclusive-or pen mode: the block's vertical and hidden edges, the ground surface,
// the visible bottom edges, the bed's three faces hatched and outlined in red (a bed of no
// thickness as its one contact) and the upper contact's dotted trace across the hidden back
// face. A turned bed's faces have any number of corners, and the strike-and-dip symbol is
// drawn on the ground. Seen from the west, they are drawn on the mirrored canvas.
std::vector<XorFigure> DiagramFigures(const DiagramState& d);

// The texts of the diagram itself, drawn after its figures: the dip beside a turned bed's
// strike-and-dip symbol. Today's beds have none. Returns the surface's rectangle they may
// cover; with `under`, keeps there what that rectangle held before they were drawn.
SurfaceRect DrawDiagramTexts(const DiagramState& d, Canvas& canvas, std::string_view symbolDip = {},
                             Canvas::SavedPixels* under = nullptr);

// The frame of a drawing of width x height pixels (the canvas takes that size first): white
// inside a green outline, the last column and row cleared too. It overwrites whatever the
// canvas held.
void PaintFrame(Canvas& canvas, std::int32_t width, std::int32_t height);

// The pen, brush and side a paint of d leaves the canvas with: red and solid, the hatch, the
// NOT-exclusive-or mode, mirrored as d is seen.
void LeaveAsPainted(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas);

// Paints the whole block diagram of a construction on the canvas: the frame, then every one
// of its figures, hatched with `hatch`. The picture depends on the construction alone.
void PaintDiagram(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
                  std::int32_t width, std::int32_t height);

// A diagram painted on a canvas, kept to paint the next one in fewer strokes: while the canvas
// shows the frame and the figures of the last paint and nothing drawn since, at its size, the
// next diagram is painted by drawing only the figures that differ. The pixels are those of
// PaintDiagram either way; the canvas's dirty region then covers only the figures drawn.
class ShownDiagram {
  public:
    // `symbolDip`, where not empty, is written beside a turned bed's strike symbol instead of
    // its dip.
    void Paint(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
               std::int32_t width, std::int32_t height, std::string_view symbolDip = {});

  private:
    std::vector<XorFigure> figures_;
    // The canvas's count of drawings when the last paint ended; none before the first.
    std::optional<std::uint64_t> drawingsAfterPaint_;
    const Canvas* canvas_ = nullptr;
    // What the texts of the last paint covered, before they were drawn.
    std::optional<Canvas::SavedPixels> underTexts_;
};

}  // namespace korvalen
