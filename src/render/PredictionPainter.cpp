#include "render/PredictionPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/BlockEdges.h"
#include "render/Colors.h"

namespace korvalen {

namespace {

constexpr int kMissPointSize = 10;
// How far under the edge the line from a guess to its crossing runs.
constexpr std::int32_t kMissLineDrop = 5;
// How far the tick of a marker reaches down across the edge.
constexpr std::int32_t kTick = 10;

TPoint Rounded(const teaching::EdgePoint& p) {
    return {static_cast<std::int32_t>(std::lround(p.X)),
            static_cast<std::int32_t>(std::lround(p.Y))};
}

void Line(Canvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// Fills the columns from `left` to `right` (both inclusive) between a top line and `depth`
// pixels under it, held above a bottom line; each line given by its point at `left` and its
// rise per column (in pixels, down positive).
void CoverColumns(Canvas& canvas, std::int32_t left, std::int32_t right, TPoint top,
                  double topSlope, TPoint bottom, double bottomSlope, std::int32_t depth) {
    canvas.SetPenColor(clCoverGrey);
    for (std::int32_t x = left; x <= right; ++x) {
        const double y = top.Y + topSlope * (x - top.X);
        const double floor = bottom.Y + bottomSlope * (x - bottom.X);
        const auto from = static_cast<std::int32_t>(std::lround(y));
        const auto to = static_cast<std::int32_t>(std::lround(std::min(y + depth, floor)));
        if (to > from) {
            canvas.MoveTo(x, from);
            canvas.LineTo(x, to);
        }
    }
}

// The cover's lower side on a face: the top line moved `depth` down, where it lies above the
// face's bottom line (both straight, so the part in the face is one segment).
void CoverLine(Canvas& canvas, TPoint topStart, TPoint topEnd, TPoint bottomStart, TPoint bottomEnd,
               std::int32_t depth) {
    const double run = static_cast<double>(topEnd.X) - topStart.X;
    if (run <= 0.0) {
        return;
    }
    const auto gap = [&](double x) {
        const double share = (x - topStart.X) / run;
        const double top = topStart.Y + share * (static_cast<double>(topEnd.Y) - topStart.Y);
        const double bottom =
            bottomStart.Y + share * (static_cast<double>(bottomEnd.Y) - bottomStart.Y);
        return bottom - (top + depth);
    };
    double from = topStart.X;
    double to = topEnd.X;
    const double g0 = gap(from);
    const double g1 = gap(to);
    if (g0 <= 0.0 && g1 <= 0.0) {
        return;
    }
    // Where the line meets the bottom, the part beyond is left out.
    if (g0 <= 0.0 || g1 <= 0.0) {
        const double meet = from + (to - from) * g0 / (g0 - g1);
        (g0 <= 0.0 ? from : to) = meet;
    }
    const auto yAt = [&](double x) {
        return topStart.Y + (x - topStart.X) / run * (static_cast<double>(topEnd.Y) - topStart.Y) +
               depth;
    };
    canvas.SetPenColor(clHatchGrey);
    canvas.MoveTo(static_cast<std::int32_t>(std::lround(from)),
                  static_cast<std::int32_t>(std::lround(yAt(from))));
    canvas.LineTo(static_cast<std::int32_t>(std::lround(to)),
                  static_cast<std::int32_t>(std::lround(yAt(to))));
}

void Stroke(Canvas& canvas, const BlockEdge& edge) {
    if (edge.Points.empty()) {
        return;
    }
    canvas.SetPenStyle(edge.Hidden ? PenStyle::psDot : PenStyle::psSolid);
    canvas.MoveTo(edge.Points.front().X, edge.Points.front().Y);
    for (std::size_t i = 1; i < edge.Points.size(); ++i) {
        canvas.LineTo(edge.Points[i].X, edge.Points[i].Y);
    }
    canvas.SetPenStyle(PenStyle::psSolid);
}

}  // namespace

void PaintPredictionCover(const DiagramState& d, Canvas& canvas, std::int32_t depth) {
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetPenStyle(PenStyle::psSolid);
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    const TPoint back = MovedBack(d, right);
    const TPoint baseLeft = d.BasePlane[0];
    const TPoint baseRight = d.BasePlane[1];
    const double run = static_cast<double>(right.X) - left.X;
    if (run > 0.0) {
        const double slope = (static_cast<double>(right.Y) - left.Y) / run;
        CoverColumns(canvas, left.X, right.X, left, slope, baseLeft, 0.0, depth);
        CoverLine(canvas, left, right, {left.X, baseLeft.Y}, {right.X, baseRight.Y}, depth);
    }
    // The side face recedes up to the right at half a pixel a column, its bottom edge too.
    const double recede = -static_cast<double>(d.BlockDepth / 2) / d.BlockDepth;
    CoverColumns(canvas, right.X, back.X, right, recede, baseRight, recede, depth);
    CoverLine(canvas, right, back, baseRight, MovedBack(d, baseRight), depth);

    // The ground surface plain, and the block's edges over the cover.
    canvas.SetPenColor(clBlack);
    canvas.SetBrushStyle(BrushStyle::bsSolid);
    canvas.SetBrushColor(clPaleGreen);
    canvas.Polygon(std::span<const TPoint>(d.SurfacePlane.data(), 5));
    const BlockOutline block = BuildBlockOutline(d);
    for (const BlockEdge& edge : block.SideLines) {
        Stroke(canvas, edge);
    }
    for (const BlockEdge& edge : block.BottomEdges) {
        Stroke(canvas, edge);
    }
}

void DrawPredictionMarkers(const DiagramState& d, Canvas& canvas,
                           const std::array<double, 2>& along, int chosen) {
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetBrushStyle(BrushStyle::bsSolid);
    canvas.SetBrushColor(clFuchsia);
    constexpr std::int32_t half = kMarkerHandle / 2;
    for (int i = 0; i < 2; ++i) {
        const TPoint tip =
            Rounded(teaching::FrontEdgePointAt(d, along[static_cast<std::size_t>(i)]));
        canvas.SetPenColor(clFuchsia);
        Line(canvas, tip, {tip.X, tip.Y + kTick});
        canvas.SetPenColor(i == chosen ? clBlack : clFuchsia);
        const std::array<TPoint, 3> handle{
            {{tip.X - half, tip.Y - kMarkerHandle}, {tip.X + half, tip.Y - kMarkerHandle}, tip}};
        canvas.Polygon(handle);
    }
}

void DrawPredictionMisses(const DiagramState& d, Canvas& canvas,
                          const teaching::PredictionScore& score,
                          const std::array<std::string_view, 2>& tags) {
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetPenColor(clFuchsia);
    // The solution shown before any guess: no misses to draw.
    if (tags[0].empty() && tags[1].empty()) {
        return;
    }
    const std::array<double, 2> guesses{score.GuessNear(), score.GuessFar()};
    const std::array<double, 2> truths{score.Truth.Near, score.Truth.Far};
    canvas.SetFontSize(kMissPointSize);
    canvas.SetFontColor(clFuchsia);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    for (std::size_t i = 0; i < 2; ++i) {
        const TPoint guess = Rounded(teaching::FrontEdgePointAt(d, guesses[i]));
        const TPoint truth = Rounded(teaching::FrontEdgePointAt(d, truths[i]));
        Line(canvas, {guess.X, guess.Y + kMissLineDrop}, {truth.X, truth.Y + kMissLineDrop});
        const TPoint extent = canvas.TextExtent(tags[i]);
        // Above the handle, the nearer's text to the left of its marker, the farther's to the
        // right (the mirror, where it applies, swaps both sides alike).
        const std::int32_t x = i == 0 ? guess.X - extent.X : guess.X;
        canvas.TextOut(x, guess.Y - kMarkerHandle - extent.Y - 2, tags[i]);
    }
}

}  // namespace korvalen
