#include "render/DiagramPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "geometry/BedConstruction.h"
#include "geometry/BlockEdges.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/ViewSide.h"
#include "render/FigureList.h"

namespace korvalen {

namespace {

constexpr int kSymbolPointSize = 8;

// A face is drawn as the closed outline through entries 0 to 4; entry 5 takes no part.
std::vector<TPoint> FaceOutline(const FacePolygon& face) {
    return {face.begin(), face.begin() + 5};
}

class FigureMaker {
  public:
    explicit FigureMaker(bool mirrored) : mirrored_(mirrored) {}

    void Stroke(std::vector<TPoint> points, TColor pen, PenStyle style = PenStyle::psSolid) {
        figures_.push_back({XorFigure::Shape::Stroke, std::move(points), pen, style,
                            XorFigure::Fill::Solid, clWhite, mirrored_});
    }
    void Line(TPoint from, TPoint to, TColor pen) { Stroke({from, to}, pen); }
    void Polygon(std::vector<TPoint> points, TColor pen, XorFigure::Fill brush,
                 TColor brushColor = clWhite) {
        figures_.push_back({XorFigure::Shape::Polygon, std::move(points), pen, PenStyle::psSolid,
                            brush, brushColor, mirrored_});
    }
    void Edges(const std::vector<BlockEdge>& edges) {
        for (const BlockEdge& edge : edges) {
            Stroke(edge.Points, clBlack, edge.Hidden ? PenStyle::psDot : PenStyle::psSolid);
        }
    }
    std::vector<XorFigure> Take() { return std::move(figures_); }

  private:
    bool mirrored_;
    std::vector<XorFigure> figures_;
};

// The bed's three faces, hatched and outlined in red, with the upper contact's dotted trace
// across the hidden back face.
void AddBed(const DiagramState& d, FigureMaker& figures) {
    const FacePolygon& top = d.BedTop;
    const FacePolygon& front = d.BedFront;
    const FacePolygon& side = d.BedSide;
    constexpr auto hatch = XorFigure::Fill::Hatch;
    if (d.TrueThickness == 0) {
        // A bed of no thickness is its one contact: its faces have no area, and their
        // outlines, which go out and back along the same line, would take each other away.
        // The contact is drawn once on each face it crosses instead: along the ground, down
        // the front face, across the side face.
        for (const auto& [from, to] : {std::pair{top[0], top[1]}, std::pair{front[0], front[3]},
                                       std::pair{side[0], side[1]}}) {
            if (from != to) {
                figures.Line(from, to, clRed);
            }
        }
    } else {
        figures.Polygon(FaceOutline(top), clRed, hatch);
        figures.Line(top[1], top[2], clRed);
        figures.Polygon(FaceOutline(front), clRed, hatch);
        figures.Line(front[2], front[3], clRed);
        // Entry 5 holds the closing repeat exactly when a bottom corner was taken in; testing
        // the whole point (not only its X) keeps this right when the face starts at column 0.
        if (front[5] != TPoint{}) {
            figures.Line(front[3], front[4], clRed);
        }
        figures.Polygon(FaceOutline(side), clRed, hatch);
        figures.Line(side[0], side[3], clRed);
        figures.Line(side[1], side[2], clRed);
        if (side[3].Y == d.BasePlane[1].Y) {
            figures.Line(side[2], side[3], clRed);
        }
    }
    figures.Stroke(
        {top[2], {SatAdd(front[2].X, d.BlockDepth), SatSub(front[2].Y, Div2(d.BlockDepth))}}, clRed,
        PenStyle::psDot);
}

// An edge of a face outline, its ends in a fixed order, so that the two faces that share an
// edge name it alike.
std::pair<TPoint, TPoint> EdgeKey(TPoint a, TPoint b) {
    return (a.X < b.X || (a.X == b.X && a.Y < b.Y)) ? std::pair{a, b} : std::pair{b, a};
}

// A turned bed's faces, hatched and outlined in red. An outline drawn in the exclusive-or mode
// over the block's black edge turns it red; drawn twice there, the edge is black again. So
// where a face's outline runs along an edge of the block or the ground surface, it is drawn
// an even number of times in all: once by each of two faces that share it, or once more
// where only one face has it. Only the contacts stay red, as on today's faces.
void AddTurnedBed(const TurnedBed& bed, FigureMaker& figures) {
    std::vector<std::pair<TPoint, TPoint>> boundary;
    std::vector<const BedOutline*> faces = {&bed.OnGround, &bed.OnFront, &bed.OnSide};
    for (const BedOutline& face : bed.MoreFaces) {
        faces.push_back(&face);
    }
    for (const BedOutline* face : faces) {
        const std::vector<TPoint>& c = face->Corners;
        if (c.size() >= 3) {
            std::vector<TPoint> outline = c;
            outline.push_back(c.front());
            figures.Polygon(std::move(outline), clRed, XorFigure::Fill::Hatch);
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (!face->ContactEdges[i]) {
                    boundary.push_back(EdgeKey(c[i], c[(i + 1) % c.size()]));
                }
            }
        } else {
            // A bed of no thickness is its one contact: its trace on the face, drawn once.
            for (std::size_t i = 0; i + 1 < c.size(); ++i) {
                if (face->ContactEdges[i] && c[i] != c[i + 1]) {
                    figures.Line(c[i], c[i + 1], clRed);
                }
            }
        }
    }
    std::sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) {
        const auto key = [](const std::pair<TPoint, TPoint>& e) {
            return std::tuple{e.first.X, e.first.Y, e.second.X, e.second.Y};
        };
        return key(a) < key(b);
    });
    for (std::size_t i = 0; i < boundary.size();) {
        std::size_t same = i;
        while (same < boundary.size() && boundary[same] == boundary[i]) {
            ++same;
        }
        if ((same - i) % 2 == 1 && boundary[i].first != boundary[i].second) {
            figures.Line(boundary[i].first, boundary[i].second, clRed);
        }
        i = same;
    }
    for (const std::vector<TPoint>* trace : {&bed.HiddenTrace, &bed.HiddenTraceEast}) {
        if (trace->size() >= 2) {
            figures.Stroke(*trace, clRed, PenStyle::psDot);
        }
    }
    // The strike-and-dip symbol: the long line along the strike, the tick towards the dip.
    const auto segment = [](const LineSeg& s) {
        return std::vector<TPoint>{{s.X1, s.Y1}, {s.X2, s.Y2}};
    };
    figures.Stroke(segment(bed.StrikeLine), clBlack);
    figures.Stroke(segment(bed.DipTick), clBlack);
}

// The block under a valley: the sides of the valley filled as the ground surface is, then the
// block's edges in sight, each drawn so that it shows once, and the hidden ones dotted.
void AddValleyBlock(const ValleyDrawing& valley, FigureMaker& figures) {
    for (const std::vector<TPoint>& piece : valley.GroundPieces) {
        if (piece.size() >= 3) {
            std::vector<TPoint> outline = piece;
            outline.push_back(piece.front());
            figures.Polygon(std::move(outline), clBlack, XorFigure::Fill::Solid, clPaleGreen);
        }
    }
    for (const LineSeg& edge : valley.Edges) {
        figures.Line({edge.X1, edge.Y1}, {edge.X2, edge.Y2}, clBlack);
    }
    for (const std::vector<TPoint>& hidden : valley.HiddenEdges) {
        figures.Stroke(hidden, clBlack, PenStyle::psDot);
    }
}

}  // namespace

std::vector<XorFigure> DiagramFigures(const DiagramState& d) {
    // Seen from the west, the block and everything on it are the mirror image of the
    // mirrored setting's, which the construction built.
    FigureMaker figures(SeenFromWest(d));
    if (d.ValleyFaces) {
        AddValleyBlock(*d.ValleyFaces, figures);
        if (d.Turned) {
            AddTurnedBed(*d.Turned, figures);
        }
        return figures.Take();
    }
    const BlockOutline block = BuildBlockOutline(d);
    figures.Edges(block.SideLines);
    figures.Polygon(FaceOutline(d.SurfacePlane), clBlack, XorFigure::Fill::Solid, clPaleGreen);
    figures.Edges(block.BottomEdges);
    if (d.Turned) {
        AddTurnedBed(*d.Turned, figures);
    } else {
        AddBed(d, figures);
    }
    return figures.Take();
}

void PaintFrame(Canvas& canvas, std::int32_t width, std::int32_t height) {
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
}

namespace {

// Where the dip beside the strike-and-dip symbol goes: the top-left corner of its box, centred
// on the point the construction chose; the canvas takes the text's font.
// The dip beside the symbol, or what a problem writes there instead.
std::string SymbolText(const DiagramState& d, std::string_view symbolDip) {
    return symbolDip.empty() ? std::to_string(d.DipAngle) : std::string(symbolDip);
}

TPoint PlaceDipText(const DiagramState& d, Canvas& canvas, const std::string& text) {
    // A font of its own, whatever the labels of a problem or a press left the canvas with, on
    // the side the block is seen from (whichever figure was drawn last, the old picture's or
    // the new one's).
    canvas.SetMirrored(SeenFromWest(d));
    FontDescription font;
    font.PointSize = kSymbolPointSize;
    font.Color = clBlack;
    canvas.SetFont(font);
    const TPoint extent = canvas.TextExtent(text);
    // Beyond the tick's end, along the tick as drawn, by half the text's diagonal and a little
    // more, so that the text keeps clear of the symbol whichever way the tick points; a tick
    // seen end on has the text below it.
    const LineSeg& tick = d.Turned->DipTick;
    double dx = static_cast<double>(tick.X2) - tick.X1;
    double dy = static_cast<double>(tick.Y2) - tick.Y1;
    const double length = std::hypot(dx, dy);
    if (length < 1.0) {
        dx = 0.0;
        dy = 1.0;
    } else {
        dx /= length;
        dy /= length;
    }
    const double away = std::hypot(extent.X, extent.Y) / 2.0 + 2.0;
    const double centreX = tick.X2 + dx * away;
    const double centreY = tick.Y2 + dy * away;
    return {RoundToInt(centreX - extent.X / 2.0), RoundToInt(centreY - extent.Y / 2.0)};
}

}  // namespace

SurfaceRect DrawDiagramTexts(const DiagramState& d, Canvas& canvas, std::string_view symbolDip,
                             Canvas::SavedPixels* under) {
    if (!d.Turned) {
        return {};
    }
    const std::string text = SymbolText(d, symbolDip);
    const TPoint at = PlaceDipText(d, canvas, text);
    const SurfaceRect box = canvas.TextBox(at.X, at.Y, text);
    if (under != nullptr) {
        *under = canvas.Save(box);
    }
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.TextOut(at.X, at.Y, text);
    return box;
}

void LeaveAsPainted(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas) {
    canvas.SetMirrored(SeenFromWest(d));
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetBrushPattern(&hatch);
}

void PaintDiagram(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
                  std::int32_t width, std::int32_t height) {
    PaintFrame(canvas, width, height);
    for (const XorFigure& figure : DiagramFigures(d)) {
        DrawXorFigure(canvas, figure, hatch);
    }
    DrawDiagramTexts(d, canvas);
    LeaveAsPainted(d, hatch, canvas);
}

void ShownDiagram::Paint(const DiagramState& d, const PatternBitmap& hatch, Canvas& canvas,
                         std::int32_t width, std::int32_t height, std::string_view symbolDip) {
    std::vector<XorFigure> next = DiagramFigures(d);
    const bool unchangedSince = canvas_ == &canvas && drawingsAfterPaint_ == canvas.Drawings() &&
                                canvas.Width() == width && canvas.Height() == height;
    if (unchangedSince) {
        // A text is no figure of the exclusive-or mode: the pixels it covered go back first,
        // which leaves the figures alone, as they were drawn.
        if (underTexts_) {
            canvas.Restore(*underTexts_);
        }
        RedrawDifference(canvas, figures_, next, hatch);
    } else {
        PaintFrame(canvas, width, height);
        for (const XorFigure& figure : next) {
            DrawXorFigure(canvas, figure, hatch);
        }
    }
    underTexts_.reset();
    if (d.Turned) {
        DrawDiagramTexts(d, canvas, symbolDip, &underTexts_.emplace());
    }
    LeaveAsPainted(d, hatch, canvas);
    figures_ = std::move(next);
    canvas_ = &canvas;
    drawingsAfterPaint_ = canvas.Drawings();
}

}  // namespace korvalen
