#pragma once

#include <optional>
#include <vector>

#include "teaching/ObliqueRelations.h"

namespace korvalen::teaching {

struct AzimuthPoint {
    double Azimuth = 0.0;  // degrees
    double Width = 0.0;    // pixels
    friend bool operator==(const AzimuthPoint&, const AzimuthPoint&) = default;
};

// The width along the front edge against the bed's dip azimuth, 0 to 359 degrees, for one
// dip, slope, side and thickness (the setting's own azimuth is only the current point).
struct AzimuthPlot {
    // The relation's width at every whole degree, in branches. A branch ends where the front
    // edge runs along the bed (no finite width: the azimuth is left out) and where u . n
    // changes sign between two degrees (the width grows without bound between them). Each
    // branch keeps one point beyond WidthLimit on each side where it leaves the axis, so the
    // curve runs off the top instead of stopping short of it; a branch does not wrap from 359
    // round to 0.
    std::vector<std::vector<AzimuthPoint>> Curve;
    // The setting's azimuth and its width; nothing where it has no finite width.
    double CurrentAzimuth = 0.0;
    std::optional<double> CurrentWidth;
    // Top of the width axis: a round number above 1.2 times the current width, twice the
    // width at right angles to the strike's trace (the least width along any traverse) and
    // twice the thickness.
    double WidthLimit = 0.0;
};

inline constexpr int kAzimuthCount = 360;

AzimuthPlot PlotWidthAgainstAzimuth(const ObliqueSetting& s);

}  // namespace korvalen::teaching
