#include "render/FigureList.h"

#include <algorithm>
#include <span>

namespace korvalen {

void DrawXorFigure(Canvas& canvas, const XorFigure& figure, const PatternBitmap& hatch) {
    if (figure.Points.empty()) {
        return;
    }
    canvas.SetMirrored(figure.Mirrored);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(figure.Pen);
    canvas.SetPenStyle(figure.Style);
    if (figure.Kind == XorFigure::Shape::Polygon) {
        if (figure.Brush == XorFigure::Fill::Hatch) {
            canvas.SetBrushPattern(&hatch);
        } else {
            canvas.SetBrushColor(figure.BrushColor);
        }
        canvas.Polygon(figure.Points);
        return;
    }
    canvas.MoveTo(figure.Points.front().X, figure.Points.front().Y);
    for (const TPoint& p : std::span(figure.Points).subspan(1)) {
        canvas.LineTo(p.X, p.Y);
    }
}

std::size_t RedrawDifference(Canvas& canvas, const std::vector<XorFigure>& shown,
                             const std::vector<XorFigure>& next, const PatternBitmap& hatch) {
    // A figure of `next` that is still shown is matched with one of its copies there; what
    // stays unmatched on either side is drawn, once for each copy.
    std::vector<bool> kept(shown.size(), false);
    std::size_t drawn = 0;
    for (const XorFigure& figure : next) {
        std::size_t i = 0;
        while (i < shown.size() && (kept[i] || !(shown[i] == figure))) {
            ++i;
        }
        if (i < shown.size()) {
            kept[i] = true;
        } else {
            DrawXorFigure(canvas, figure, hatch);
            ++drawn;
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!kept[i]) {
            DrawXorFigure(canvas, shown[i], hatch);
            ++drawn;
        }
    }
    return drawn;
}

}  // namespace korvalen
