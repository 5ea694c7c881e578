#include "teaching/WidthPlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "teaching/Measurement.h"
#include "teaching/PlotCut.h"
#include "teaching/Relations.h"

namespace korvalen::teaching {

namespace {

// The angle of the relation at a fractional dip, in degrees (see RelationAngle).
double AngleAt(const Setting& s, double dip) {
    switch (RelationOf(s)) {
        case RelationKind::Same:
            return std::fabs(dip - s.Slope);
        case RelationKind::Opposite:
            return dip + s.Slope;
        case RelationKind::Level:
            break;
    }
    return dip;
}

// Drops the points of a branch that lie above Limit, except those next to a point below
// it: the branch is cut where it leaves the axis and keeps the segment that crosses the top.
std::vector<PlotPoint> CutAbove(const std::vector<PlotPoint>& branch, double limit) {
    std::vector<PlotPoint> kept;
    for (std::size_t i = 0; i < branch.size(); ++i) {
        if (KeptBelowLimit(branch, i, limit)) {
            kept.push_back(branch[i]);
        }
    }
    return kept;
}

std::vector<std::vector<PlotPoint>> SampleCurve(const Setting& s, double limit) {
    const double thickness = std::fabs(static_cast<double>(s.Thickness));
    std::vector<std::vector<PlotPoint>> branches(1);
    const int samples = static_cast<int>(90.0 / kCurveStep);
    for (int i = 0; i <= samples; ++i) {
        const double dip = i * kCurveStep;
        const double angle = AngleAt(s, dip);
        if (std::fmod(angle, 180.0) == 0.0) {
            // Parallel to the ground: the branch ends, a new one starts after the pole.
            if (!branches.back().empty()) {
                branches.emplace_back();
            }
            continue;
        }
        const double sine = std::fabs(std::sin(angle * std::numbers::pi / 180.0));
        branches.back().push_back({dip, thickness / sine});
    }
    std::vector<std::vector<PlotPoint>> cut;
    for (const auto& branch : branches) {
        std::vector<PlotPoint> kept = CutAbove(branch, limit);
        if (kept.size() > 1) {
            cut.push_back(std::move(kept));
        }
    }
    return cut;
}

}  // namespace

double RoundUpForAxis(double Value) {
    const double power = std::pow(10.0, std::floor(std::log10(Value)));
    for (const double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (step * power >= Value) {
            return step * power;
        }
    }
    return 10.0 * power;
}

WidthPlot PlotWidthAgainstDip(const Setting& s, ImageSize image) {
    WidthPlot plot;
    const auto measured = MeasureOverDips(s, image);
    const int currentDip = std::clamp(s.Dip, 0, kDipCount - 1);
    double largest = 0.0;
    for (int dip = 0; dip < kDipCount; ++dip) {
        const Measurement& m = measured[static_cast<std::size_t>(dip)];
        const PlotPoint point{static_cast<double>(dip), m.Width};
        const bool cut = m.ReachesPastBlock || m.AlongGround;
        (cut ? plot.MeasuredCut : plot.Measured).push_back(point);
        if (dip == currentDip) {
            plot.Current = point;
        }
        // A width cut by the block is the block's, no width of the relation: it sets the axis
        // only while it is the current dip, so that the relation's widths are not squeezed to
        // the bottom.
        if (!cut || dip == currentDip) {
            largest = std::max(largest, m.Width);
        }
    }
    const double thickness = std::fabs(static_cast<double>(s.Thickness));
    plot.WidthLimit = RoundUpForAxis(std::max({1.2 * largest, 2.0 * thickness, 10.0}));
    plot.Curve = SampleCurve(s, plot.WidthLimit);
    return plot;
}

}  // namespace korvalen::teaching
