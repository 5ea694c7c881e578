#include "render/DiagramPainter.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "geometry/BedConstruction.h"
#include "geometry/BlockEdges.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/ViewSide.h"
#include "render/SceneWords.h"

namespace korvalen {

namespace {

// A face is drawn as the closed outline through entries 0 to 4; entry 5 takes no part.
std::span<const TPoint> FaceOutline(const FacePolygon& face) {
    return std::span<const TPoint>(face.data(), 5);
}

void MoveTo(Canvas& canvas, TPoint p) {
    canvas.MoveTo(p.X, p.Y);
}
void LineTo(Canvas& canvas, TPoint p) {
    canvas.LineTo(p.X, p.Y);
}

void DrawEdges(Canvas& canvas, const std::vector<BlockEdge>& edges) {
    for (const BlockEdge& edge : edges) {
        canvas.SetPenStyle(edge.Hidden ? PenStyle::psDot : PenStyle::psSolid);
        MoveTo(canvas, edge.Points.front());
        for (std::size_t i = 1; i < edge.Points.size(); ++i) {
            LineTo(canvas, edge.Points[i]);
        }
        canvas.SetPenStyle(PenStyle::psSolid);
    }
}

void DrawGroundSurface(const DiagramState& d, Canvas& canvas) {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clPaleGreen);
    canvas.Polygon(FaceOutline(d.SurfacePlane));
}

// A bed of no thickness is its one contact: its faces have no area, and their outlines, which
// go out and back along the same line, would take each other away. The contact is drawn once
// on each face it crosses instead: along the ground, down the front face, across the side
// face.
void PlotContact(const DiagramState& d, Canvas& canvas) {
    const FacePolygon& top = d.BedTop;
    const FacePolygon& front = d.BedFront;
    const FacePolygon& side = d.BedSide;
    for (const auto& [from, to] :
         {std::pair{top[0], top[1]}, std::pair{front[0], front[3]}, std::pair{side[0], side[1]}}) {
        if (from != to) {
            MoveTo(canvas, from);
            LineTo(canvas, to);
        }
    }
}

}  // namespace

void PaintDiagram(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
                  std::int32_t width, std::int32_t height) {
    // A drawing of a new size gets a new surface of that size.
    if (canvas.Width() != width || canvas.Height() != height) {
        canvas.Resize(width, height);
    }
    // The frame belongs to the drawing, not to the block: it is never mirrored.
    canvas.SetMirrored(false);
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetBrushStyle(BrushStyle::bsSolid);
    canvas.SetBrushColor(clWhite);
    canvas.SetPenColor(clGreen);
    canvas.Rectangle(0, 0, width - 1, height - 1);
    // The frame leaves the last column and row out: they are cleared too, so that nothing
    // drawn there before (labels reaching the edge) outlives the paint.
    canvas.SetPenColor(clWhite);
    canvas.MoveTo(width - 1, 0);
    canvas.LineTo(width - 1, height);
    canvas.MoveTo(0, height - 1);
    canvas.LineTo(width - 1, height - 1);
    canvas.SetPenColor(clBlack);

    // Seen from the west, the block and everything on it are the mirror image of the
    // mirrored setting's, which the construction built.
    canvas.SetMirrored(SeenFromWest(d));
    canvas.SetPenMode(PenMode::pmNotXor);
    const BlockOutline block = BuildBlockOutline(d);
    DrawEdges(canvas, block.SideLines);
    DrawGroundSurface(d, canvas);
    DrawEdges(canvas, block.BottomEdges);
    PlotBed(d, hatch, canvas, clRed);
}

void PlotBed(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas, TColor Color) {
    canvas.SetBrushPattern(&hatch);
    canvas.SetPenColor(Color);
    const FacePolygon& top = d.BedTop;
    const FacePolygon& front = d.BedFront;
    const FacePolygon& side = d.BedSide;
    if (d.TrueThickness == 0) {
        PlotContact(d, canvas);
    } else {
        canvas.Polygon(FaceOutline(d.BedTop));
        MoveTo(canvas, top[1]);
        LineTo(canvas, top[2]);
        canvas.Polygon(FaceOutline(front));
        MoveTo(canvas, front[2]);
        LineTo(canvas, front[3]);
        // Entry 5 holds the closing repeat exactly when a bottom corner was taken in; testing
        // the whole point (not only its X) keeps this right when the face starts at column 0.
        if (front[5] != TPoint{}) {
            MoveTo(canvas, front[3]);
            LineTo(canvas, front[4]);
        }
        canvas.Polygon(FaceOutline(side));
        MoveTo(canvas, side[0]);
        LineTo(canvas, side[3]);
        MoveTo(canvas, side[1]);
        LineTo(canvas, side[2]);
        if (side[3].Y == d.BasePlane[1].Y) {
            MoveTo(canvas, side[2]);
            LineTo(canvas, side[3]);
        }
    }

    // The upper contact's trace across the hidden back face.
    canvas.SetPenColor(clRed);
    canvas.SetPenStyle(PenStyle::psDot);
    MoveTo(canvas, top[2]);
    canvas.LineTo(SatAdd(front[2].X, d.BlockDepth), SatSub(front[2].Y, Div2(d.BlockDepth)));
    canvas.SetPenStyle(PenStyle::psSolid);
}

}  // namespace korvalen
