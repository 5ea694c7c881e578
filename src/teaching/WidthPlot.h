#pragma once

#include <optional>
#include <vector>

#include "teaching/Setting.h"

namespace korvalen::teaching {

struct PlotPoint {
    double Dip = 0.0;    // degrees: the dip, or the dip azimuth on a plot across azimuths
    double Width = 0.0;  // pixels
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// Outcrop width against dip, 0 to 90 degrees, for one slope, pair of directions and
// thickness.
struct WidthPlot {
    // The relation's width, sampled every quarter degree, in branches that end where the
    // bed becomes parallel to the ground (the width grows without bound there). Each branch
    // keeps one point beyond WidthLimit on each side where it leaves the axis, so that the
    // curve runs off the top instead of stopping short of it.
    std::vector<std::vector<PlotPoint>> Curve;
    // What the whole-pixel construction measures at each whole degree, dip 0 to 90, where the
    // block shows the whole outcrop.
    std::vector<PlotPoint> Measured;
    // The same where the block shows only part of the outcrop (wider than the block, or a bed
    // parallel to the ground): the width of the block, not of the outcrop.
    std::vector<PlotPoint> MeasuredCut;
    // The dip of the setting and its measured width.
    PlotPoint Current;
    // Top of the width axis: a round number above 1.2 times every measured width of a whole
    // outcrop, the current width and twice the thickness, so the curve is cut off where it
    // leaves what the block can show.
    double WidthLimit = 0.0;
};

inline constexpr double kCurveStep = 0.25;  // degrees between samples of the curve

WidthPlot PlotWidthAgainstDip(const Setting& s, ImageSize image = {});

// The width along the front edge against the dip azimuth, 0 to 359 degrees, in the same
// shape (each point's Dip holds its azimuth): the relation's curve (see AzimuthPlot.h), what
// the diagram measures every kAzimuthMeasureStep degrees, and the setting's azimuth.
inline constexpr int kAzimuthMeasureStep = 5;
WidthPlot PlotWidthAgainstAzimuthOf(const Setting& s, ImageSize image = {});

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6 and 8 times a power of ten that is at least
// Value (> 0): a round top for an axis.
double RoundUpForAxis(double Value);

}  // namespace korvalen::teaching
