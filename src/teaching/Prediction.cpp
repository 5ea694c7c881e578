#include "teaching/Prediction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/ViewSide.h"
#include "teaching/AnswerCheck.h"

namespace korvalen::teaching {

namespace {

double Along(TPoint from, TPoint to) {
    return std::hypot(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

// How deep below the ground's front edge (in pixels, straight down) a contact that crosses the
// edge `along` pixels from its left end reaches before it leaves the front face. On the front
// face the contact of a strike into the block runs at the true dip, down towards the drawn dip
// direction; the rock lies on the side where it runs below the edge.
double DeepestBelowEdge(const DiagramState& d, double along) {
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    const double run = static_cast<double>(right.X) - left.X;
    const double length = Along(left, right);
    if (run <= 0.0 || length <= 0.0) {
        return 0.0;
    }
    const double x = left.X + along * run / length;
    const double y = left.Y + along * (static_cast<double>(right.Y) - left.Y) / length;
    const double edgeSlope = (static_cast<double>(right.Y) - left.Y) / run;
    const double dipSlope = std::tan(static_cast<double>(d.DipAngle) * std::numbers::pi / 180.0) *
                            (DrawnDipDirection(d) == Direction::East ? 1.0 : -1.0);
    const double rate = dipSlope - edgeSlope;  // depth gained per pixel to the right
    const double side = rate > 0.0 ? 1.0 : -1.0;
    double reach = side > 0.0 ? right.X - x : x - left.X;
    const double fall = dipSlope * side;  // pixels down per pixel along the way into the rock
    if (fall > 0.0) {
        reach = std::min(reach, (static_cast<double>(d.BasePlane[0].Y) - y) / fall);
    }
    return std::abs(rate) * std::max(reach, 0.0);
}

}  // namespace

double FrontEdgeLength(const DiagramState& d) {
    return Along(d.SurfacePlane[0], d.SurfacePlane[1]);
}

EdgePoint FrontEdgePointAt(const DiagramState& d, double along) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    const double length = FrontEdgeLength(d);
    const double share = length > 0.0 ? along / length : 0.0;
    return {a.X + share * (static_cast<double>(b.X) - a.X),
            a.Y + share * (static_cast<double>(b.Y) - a.Y)};
}

double AlongFrontEdge(const DiagramState& d, double x, double y) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    const double ex = static_cast<double>(b.X) - a.X;
    const double ey = static_cast<double>(b.Y) - a.Y;
    const double length = std::hypot(ex, ey);
    if (length <= 0.0) {
        return 0.0;
    }
    const double along = ((x - a.X) * ex + (y - a.Y) * ey) / length;
    return std::clamp(along, 0.0, length);
}

std::int32_t PredictionCoverDepth(const DiagramState& d) {
    return d.BlockHeight / 5;
}

bool PredictionFits(const DiagramState& d) {
    if (d.Turned || d.ValleyFaces) {
        return false;
    }
    const std::optional<EdgeCrossings> crossings = FrontEdgeCrossings(d);
    if (!crossings || crossings->Width() <= 0.0) {
        return false;
    }
    const double needed = PredictionCoverDepth(d) + kPredictionVisibleDepth;
    return DeepestBelowEdge(d, crossings->Near) >= needed &&
           DeepestBelowEdge(d, crossings->Far) >= needed;
}

std::optional<EdgeCrossings> FrontEdgeCrossings(const DiagramState& d) {
    if (d.Outcrop != OutcropExtent::Whole) {
        return std::nullopt;
    }
    // The ground's front edge runs from the surface's first corner along to its second.
    const TPoint start = d.SurfacePlane[0];
    double a = 0.0;
    double b = 0.0;
    if (d.Turned) {
        if (!d.Turned->FrontEdgeWidth) {
            return std::nullopt;
        }
        const LineSeg& w = *d.Turned->FrontEdgeWidth;
        a = Along(start, {w.X1, w.Y1});
        b = Along(start, {w.X2, w.Y2});
    } else {
        // Today's outcrop meets the front edge at the ground face's first and fourth corners.
        a = Along(start, d.BedTop[0]);
        b = Along(start, d.BedTop[3]);
    }
    return EdgeCrossings{std::min(a, b), std::max(a, b)};
}

std::optional<PredictionScore> ScorePrediction(const DiagramState& d, double first, double second) {
    const std::optional<EdgeCrossings> truth = FrontEdgeCrossings(d);
    if (!truth || !std::isfinite(first) || !std::isfinite(second)) {
        return std::nullopt;
    }
    PredictionScore score;
    score.Truth = *truth;
    score.NearMiss = std::min(first, second) - truth->Near;
    score.FarMiss = std::max(first, second) - truth->Far;
    const double width = truth->Width();
    if (width > 0.0) {
        score.NearPercent = 100.0 * score.NearMiss / width;
        score.FarPercent = 100.0 * score.FarMiss / width;
    }
    score.Tolerance = ToleranceFor(width);
    score.Right =
        std::abs(score.NearMiss) <= score.Tolerance && std::abs(score.FarMiss) <= score.Tolerance;
    return score;
}

}  // namespace korvalen::teaching
