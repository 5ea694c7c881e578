#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geometry/Direction.h"

// Thickness and outcrop widths of a bed of any strike on ground that slopes east or west. A
// width L measured along a traverse of unit vector u crosses the bed, of unit pole n, in a
// thickness t = L * |u . n|; the traverse along the strike's trace on the ground (u . n = 0)
// never leaves the bed and has no finite width. Along the front edge, the ground's fall line
// west–east, this is today's t = L * |sin(delta -+ alpha)| for a bed dipping east or west.
namespace korvalen::teaching {

// The bed and the ground of one setting, as plain numbers: degrees, the thickness's magnitude
// is what counts.
struct ObliqueSetting {
    double Slope = 0.0;  // alpha, 0 to 90
    Direction SlopeSide = Direction::East;
    double Dip = 0.0;         // delta, 0 to 90
    double DipAzimuth = 0.0;  // A, 0 to 360
    double Thickness = 0.0;   // t
};

// |u . n| for the front edge: cos(alpha) sin(delta) sin(A) -+ sin(alpha) cos(delta), - where
// the ground falls east. 0 where the front edge runs along the bed.
double FrontEdgeFactor(const ObliqueSetting& s);

// The width along the front edge, |t| / |u . n|; nothing where u . n = 0.
std::optional<double> FrontEdgeWidth(const ObliqueSetting& s);

// The true thickness from a width measured along the front edge: Width * |u . n|. Nothing
// where the front edge runs along the bed (no finite width could have been measured).
std::optional<double> ThicknessFromFrontEdgeWidth(double Width, const ObliqueSetting& Angles);

// The thickness from a width L along a traverse of plunge sigma (positive downhill in the
// direction of travel) at angle beta to the strike (clockwise from the right-hand-rule strike,
// so 0 < beta < 180 heads towards the dip side): t = L * |sin(delta) cos(sigma) sin(beta) -
// cos(delta) sin(sigma)|. The sign is - for a traverse going down towards the dip side (ground
// and bed inclined the same way), + for one going up.
double TraverseThickness(double Width, double Dip, double AngleToStrike, double Plunge);

// The sine of the angle theta between bed and ground, |n_bed x n_ground|; 0 where they are
// parallel.
double SineBetweenBedAndGround(const ObliqueSetting& s);

// The outcrop width on the ground at right angles to the contacts: |t| / sin(theta). Nothing
// where the bed is parallel to the ground. No traverse on the ground gives a shorter width.
std::optional<double> PerpendicularWidth(const ObliqueSetting& s);

// Settings that need a word of their own.
enum class ObliqueCase {
    AlongStrike,       // the front edge runs along the bed's trace on the ground: no finite width
    Vertical,          // dip 90
    ParallelToGround,  // no finite width on any traverse of the ground
    Horizontal,        // dip 0: no strike, no dip direction
};

// "along-strike", "vertical", "parallel", "horizontal".
std::string_view ObliqueCaseKey(ObliqueCase c);

// The cases of a setting, in the order of the enumeration. A bed parallel to the ground is
// not also along the strike: every line on its ground lies in the bed.
std::vector<ObliqueCase> ObliqueCases(const ObliqueSetting& s);

}  // namespace korvalen::teaching
