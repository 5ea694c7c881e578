#include "teaching/Prediction.h"

#include <algorithm>
#include <cmath>

#include "teaching/AnswerCheck.h"

namespace korvalen::teaching {

namespace {

double Along(TPoint from, TPoint to) {
    return std::hypot(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

}  // namespace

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
