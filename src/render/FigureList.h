#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "geometry/Types.h"
#include "render/Canvas.h"
#include "render/Colors.h"
#include "render/SurfaceRect.h"

namespace korvalen {

// One figure of a picture drawn in the NOT-exclusive-or pen mode: a stroke (a polyline from
// its first point through the others, a dotted pattern running on along it) or a polygon
// (filled, then outlined from its first point), on the plain or the mirrored canvas.
//
// In that mode a figure turns the colour bits of the pixels it covers by amounts that depend
// on the figure alone, never on the pixels beneath. So the figures of a picture may be drawn
// in any order, a figure drawn twice takes itself away, and one picture becomes another by
// drawing only the figures that are in one of them and not in the other.
struct XorFigure {
    enum class Shape : std::uint8_t { Stroke, Polygon };
    enum class Fill : std::uint8_t { Solid, Hatch };

    Shape Kind = Shape::Stroke;
    std::vector<TPoint> Points;
    TColor Pen = clBlack;
    PenStyle Style = PenStyle::psSolid;
    Fill Brush = Fill::Solid;  // a polygon's: its brush colour, or the picture's hatch
    TColor BrushColor = clWhite;
    bool Mirrored = false;

    friend bool operator==(const XorFigure&, const XorFigure&) = default;
};

// Draws the figure in the NOT-exclusive-or mode with its own pen, brush and side; `hatch` is
// the brush of hatched polygons. The canvas keeps that pen, brush and side afterwards.
void DrawXorFigure(Canvas& canvas, const XorFigure& figure, const PatternBitmap& hatch);

// Turns the picture of the figures `shown` on the canvas into that of `next` by drawing each
// figure that one list holds more often than the other, exactly as drawing all of `next` on
// the picture beneath would. Returns how many figures were drawn.
std::size_t RedrawDifference(Canvas& canvas, const std::vector<XorFigure>& shown,
                             const std::vector<XorFigure>& next, const PatternBitmap& hatch);

}  // namespace korvalen
