#include "teaching/AzimuthPlot.h"

#include <algorithm>
#include <cmath>

#include "geometry/DipAzimuth.h"
#include "teaching/Attitude.h"
#include "teaching/Measurement.h"
#include "teaching/PlotCut.h"
#include "teaching/WidthPlot.h"

namespace korvalen::teaching {

namespace {

// u . n along the front edge with its sign, whose change between two degrees marks a pole.
Extended SignedFactor(const ObliqueSetting& s) {
    return Dot(FrontEdgeUnit(s.Slope, s.SlopeSide), BedPole(s.Dip, s.DipAzimuth));
}

// Splits a branch where it leaves the axis for more than one sample, and keeps the samples
// next to those below the limit, so that each piece runs off the top.
void AddCut(const std::vector<AzimuthPoint>& branch, double limit,
            std::vector<std::vector<AzimuthPoint>>& out) {
    std::vector<AzimuthPoint> kept;
    const auto flush = [&]() {
        if (kept.size() > 1) {
            out.push_back(kept);
        }
        kept.clear();
    };
    for (std::size_t i = 0; i < branch.size(); ++i) {
        if (KeptBelowLimit(branch, i, limit)) {
            kept.push_back(branch[i]);
        }
        const bool nextBelow = i + 1 < branch.size() && branch[i + 1].Width <= limit;
        if (branch[i].Width > limit && !nextBelow) {
            flush();
        }
    }
    flush();
}

}  // namespace

AzimuthPlot PlotWidthAgainstAzimuth(const ObliqueSetting& s) {
    AzimuthPlot plot;
    plot.CurrentAzimuth = s.DipAzimuth;
    plot.CurrentWidth = FrontEdgeWidth(s);
    const double thickness = std::fabs(s.Thickness);
    const std::optional<double> least = PerpendicularWidth(s);
    plot.WidthLimit = RoundUpForAxis(std::max(
        {1.2 * plot.CurrentWidth.value_or(0.0), 2.0 * least.value_or(0.0), 2.0 * thickness, 10.0}));

    std::vector<std::vector<AzimuthPoint>> branches(1);
    Extended previous = 0.0L;
    for (int azimuth = 0; azimuth < kAzimuthCount; ++azimuth) {
        ObliqueSetting at = s;
        at.DipAzimuth = azimuth;
        const Extended factor = SignedFactor(at);
        const bool pole = factor == 0.0L;
        const bool signChanged = !branches.back().empty() && (factor > 0.0L) != (previous > 0.0L);
        if ((pole || signChanged) && !branches.back().empty()) {
            branches.emplace_back();
        }
        previous = factor;
        if (!pole) {
            branches.back().push_back({static_cast<double>(azimuth), *FrontEdgeWidth(at)});
        }
    }
    for (const auto& branch : branches) {
        AddCut(branch, plot.WidthLimit, plot.Curve);
    }
    return plot;
}

WidthPlot PlotWidthAgainstAzimuthOf(const Setting& s, ImageSize image) {
    const std::int32_t azimuth = korvalen::DipAzimuthOf(s);
    const AzimuthPlot relation = PlotWidthAgainstAzimuth(
        {static_cast<double>(s.Slope), s.SlopeDirection, static_cast<double>(s.Dip),
         static_cast<double>(azimuth), static_cast<double>(s.Thickness)});
    WidthPlot plot;
    plot.WidthLimit = relation.WidthLimit;
    for (const auto& branch : relation.Curve) {
        std::vector<PlotPoint>& points = plot.Curve.emplace_back();
        for (const AzimuthPoint& p : branch) {
            points.push_back({p.Azimuth, p.Width});
        }
    }
    for (int a = 0; a < kAzimuthCount; a += kAzimuthMeasureStep) {
        const Measurement m = MeasureOutcrop(WithDipAzimuth(s, a), image);
        const bool cut = m.ReachesPastBlock || m.AlongGround;
        (cut ? plot.MeasuredCut : plot.Measured).push_back({static_cast<double>(a), m.Width});
    }
    plot.Current = {static_cast<double>(azimuth), MeasureOutcrop(s, image).Width};
    return plot;
}

}  // namespace korvalen::teaching
