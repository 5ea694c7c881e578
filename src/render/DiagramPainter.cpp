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

}  // namespace

DiagramPainter::DiagramPainter(DiagramState& diagram, Canvas& canvas, DiagramControls& controls,
                               SceneLanguage language)
    : diagram_(diagram), canvas_(canvas), controls_(controls), language_(std::move(language)) {}

void DiagramPainter::FormPaint() {
    if (!diagram_.DiagramDrawn) {
        FullPaint();
    }
    // Re-selecting may run a group's click handler, which can repaint (nested) at once.
    controls_.SetRadioGroup2ItemIndex(diagram_.SetTarget);
    const char direction =
        diagram_.SetTarget == 1 ? diagram_.DipDirection : diagram_.SlopeDirection;
    controls_.SetRadioGroup1ItemIndex(direction == 'L' ? 0 : 1);
    controls_.SetRadioGroup1Caption(DirectionCaptionWords(language_, diagram_.SetTarget));
}

void DiagramPainter::FullPaint() {
    const int width = controls_.ImageWidth();
    const int height = controls_.ImageHeight();
    // A resized image control gets a new surface of its size, so the whole diagram shows.
    if (canvas_.Width() != width || canvas_.Height() != height) {
        canvas_.Resize(width, height);
    }

    // The frame belongs to the drawing, not to the block: it is never mirrored.
    canvas_.SetMirrored(false);
    canvas_.SetPenMode(PenMode::pmCopy);
    canvas_.SetBrushStyle(BrushStyle::bsSolid);
    canvas_.SetBrushColor(clWhite);
    canvas_.SetPenColor(clGreen);
    canvas_.Rectangle(0, 0, width - 1, height - 1);
    // The frame leaves the last column and row out: they are cleared too, so that nothing
    // drawn there before (labels reaching the edge) outlives the paint.
    canvas_.SetPenColor(clWhite);
    canvas_.MoveTo(width - 1, 0);
    canvas_.LineTo(width - 1, height);
    canvas_.MoveTo(0, height - 1);
    canvas_.LineTo(width - 1, height - 1);
    canvas_.SetPenColor(clBlack);

    controls_.SetLabel3Caption(
        ThicknessLineWords(language_, std::to_string(diagram_.TrueThickness)));
    controls_.SetLabel2Caption(WidthLineWords(language_, diagram_.OutcropWidth));

    PlaceBlockFrame(diagram_, width, height);

    // Seen from the west, the block and everything on it are the mirror image of the
    // mirrored setting's, which the construction builds.
    canvas_.SetMirrored(SeenFromWest(diagram_));
    canvas_.SetPenMode(PenMode::pmNotXor);
    PlaceLowerContactStart(diagram_);
    const BlockOutline block = BuildBlockOutline(diagram_);
    DrawEdges(block.SideLines);
    ComputeBed();

    canvas_.SetPenColor(clBlack);
    DrawGroundSurface();
    DrawEdges(block.BottomEdges);
    edgesOnPicture_ = block.SideLines;
    edgesOnPicture_.insert(edgesOnPicture_.end(), block.BottomEdges.begin(),
                           block.BottomEdges.end());

    diagram_.DiagramDrawn = true;
    PlotBed(clRed);
}

void DiagramPainter::DrawVertLineConnectingcornersOfPlane(std::int32_t Corner) {
    const auto index = static_cast<std::size_t>(Corner - 1);
    MoveTo(canvas_, diagram_.SurfacePlane[index]);
    LineTo(canvas_, diagram_.BasePlane[index]);
}

void DiagramPainter::DrawSideLines() {
    DrawEdges(BuildBlockOutline(diagram_).SideLines);
}

void DiagramPainter::DrawEdges(const std::vector<BlockEdge>& edges) {
    for (const BlockEdge& edge : edges) {
        canvas_.SetPenStyle(edge.Hidden ? PenStyle::psDot : PenStyle::psSolid);
        MoveTo(canvas_, edge.Points.front());
        for (std::size_t i = 1; i < edge.Points.size(); ++i) {
            LineTo(canvas_, edge.Points[i]);
        }
        canvas_.SetPenStyle(PenStyle::psSolid);
    }
}

void DiagramPainter::MoveBlockEdges() {
    // Which edges the block has, and where, depends on the ground surface. Edges that stay as
    // they are keep their pixels; the others are drawn once more where they were (erasing
    // them) and once where they are now.
    const BlockOutline block = BuildBlockOutline(diagram_);
    std::vector<BlockEdge> now = block.SideLines;
    now.insert(now.end(), block.BottomEdges.begin(), block.BottomEdges.end());
    std::vector<BlockEdge> appearing = now;
    std::vector<BlockEdge> vanishing;
    for (const BlockEdge& edge : edgesOnPicture_) {
        const auto same = std::find(appearing.begin(), appearing.end(), edge);
        if (same != appearing.end()) {
            appearing.erase(same);
        } else {
            vanishing.push_back(edge);
        }
    }
    DrawEdges(vanishing);
    DrawEdges(appearing);
    edgesOnPicture_ = std::move(now);
}

void DiagramPainter::PlotBed(TColor Color) {
    canvas_.SetBrushPattern(&diagram_.HatchBitmap);
    canvas_.SetPenColor(Color);
    const FacePolygon& top = diagram_.BedTop;
    const FacePolygon& front = diagram_.BedFront;
    const FacePolygon& side = diagram_.BedSide;
    if (diagram_.TrueThickness == 0) {
        PlotContact();
    } else {
        canvas_.Polygon(FaceOutline(diagram_.BedTop));
        MoveTo(canvas_, top[1]);
        LineTo(canvas_, top[2]);
        canvas_.Polygon(FaceOutline(front));
        MoveTo(canvas_, front[2]);
        LineTo(canvas_, front[3]);
        // Entry 5 holds the closing repeat exactly when a bottom corner was taken in; testing
        // the whole point (not only its X) keeps this right when the face starts at column 0.
        if (front[5] != TPoint{}) {
            MoveTo(canvas_, front[3]);
            LineTo(canvas_, front[4]);
        }
        canvas_.Polygon(FaceOutline(side));
        MoveTo(canvas_, side[0]);
        LineTo(canvas_, side[3]);
        MoveTo(canvas_, side[1]);
        LineTo(canvas_, side[2]);
        if (side[3].Y == diagram_.BasePlane[1].Y) {
            MoveTo(canvas_, side[2]);
            LineTo(canvas_, side[3]);
        }
    }

    // The upper contact's trace across the hidden back face.
    canvas_.SetPenColor(clRed);
    canvas_.SetPenStyle(PenStyle::psDot);
    MoveTo(canvas_, top[2]);
    canvas_.LineTo(SatAdd(front[2].X, diagram_.BlockDepth),
                   SatSub(front[2].Y, Div2(diagram_.BlockDepth)));
    canvas_.SetPenStyle(PenStyle::psSolid);
}

void DiagramPainter::PlotContact() {
    // A bed of no thickness is its one contact: its faces have no area, and their outlines,
    // which go out and back along the same line, would take each other away. The contact is
    // drawn once on each face it crosses instead: along the ground, down the front face,
    // across the side face.
    const FacePolygon& top = diagram_.BedTop;
    const FacePolygon& front = diagram_.BedFront;
    const FacePolygon& side = diagram_.BedSide;
    for (const auto& [from, to] :
         {std::pair{top[0], top[1]}, std::pair{front[0], front[3]}, std::pair{side[0], side[1]}}) {
        if (from != to) {
            MoveTo(canvas_, from);
            LineTo(canvas_, to);
        }
    }
}

void DiagramPainter::DrawGroundSurface() {
    canvas_.SetPenColor(clBlack);
    canvas_.SetBrushColor(clPaleGreen);
    canvas_.Polygon(FaceOutline(diagram_.SurfacePlane));
}

void DiagramPainter::ChangeSlope(std::int32_t NewSlope) {
    // A slope that turns the block to be seen from the other side changes the whole picture.
    if (canvas_.Mirrored() != SeenFromWest(diagram_)) {
        diagram_.DiagramDrawn = false;
        FullPaint();
        return;
    }
    // Erase the moving figures as they were drawn, move the ground surface, rebuild the bed
    // for the new slope (whatever the dip: the bed always belongs to the ground it is drawn
    // in) and draw them again. The block's edges that the ground surface cuts or leaves
    // follow it.
    DrawGroundSurface();
    PlotBed(clRed);
    canvas_.SetPenColor(clBlack);
    BuildPlane(diagram_, 0, diagram_.SurfacePlane, DrawnSlopeDirection(diagram_),
               static_cast<double>(NewSlope));
    MoveBlockEdges();
    ComputeBed();
    PlotBed(clRed);
    DrawGroundSurface();
}

void DiagramPainter::ComputeBed() {
    korvalen::ComputeBed(diagram_);
    controls_.SetLabel2Caption(WidthLineWords(language_, diagram_.OutcropWidth));
}

}  // namespace korvalen
