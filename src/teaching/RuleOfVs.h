#pragma once

#include <optional>
#include <string_view>

#include "teaching/Attitude.h"

// The rule of Vs: how a bed's outcrop crosses a valley. Along the valley's floor the bed's
// trace on a vertical section down the floor falls at the bed's apparent dip in that
// direction; the floor falls at its gradient. Where the bed falls downstream faster than the
// floor, it comes to the floor farther downstream than on the valley's higher sides, and the
// outcrop's V points downstream; where it falls more slowly, or rises downstream, the floor
// cuts it farther upstream than the sides do, and the V points upstream. A bed falling
// exactly as the floor does is parallel to it and runs along the valley.
namespace korvalen::teaching {

enum class VsCase {
    FollowsContours,  // a horizontal bed: the outcrop is a contour line, its V upstream
    VsUpstream,       // dips upstream, or downstream more gently than the floor falls
    VsDownstream,     // dips downstream more steeply than the floor falls
    AlongValley,      // dips downstream as steeply as the floor falls: parallel to the floor
    Straight,         // a vertical bed: the outcrop is its strike line, straight on the map
    NoV,              // the bed falls across the valley more steeply than its sides rise: the
                      // outcrop crosses it obliquely, one arm up the valley and one down
};

// The word of each case: "follows-contours", "vs-upstream", "vs-downstream", "along-valley",
// "straight", "no-v".
std::string_view VsCaseKey(VsCase c);
// The case a word names; none for any other word.
std::optional<VsCase> VsCaseFromKey(std::string_view key);

// A bed and the valley's floor, in degrees: the bed's dip (0 to 90) and dip azimuth
// (clockwise from north), the floor's gradient (0 to below 90) and the way it falls, north or
// south (the floor runs south–north). The valley's side slope across the floor (0 to below
// 90) is only needed to tell whether the outcrop forms a V at all; without it the bed is taken
// to strike far enough across the valley that it does.
struct ValleyBed {
    double Dip = 0.0;
    double DipAzimuth = 0.0;
    double FloorGradient = 0.0;
    Compass FloorFalls = Compass::North;
    std::optional<double> SideSlope;
};

// The case and its reason in numbers.
struct VsVerdict {
    VsCase Case = VsCase::FollowsContours;
    // The bed's apparent dip along the floor, towards downstream, in degrees: positive where
    // the bed dips downstream, negative where it dips upstream (-90 to 90; 90 for a vertical
    // bed that does not strike along the floor).
    double ApparentDipDownstream = 0.0;
    // The floor's gradient, the angle the apparent dip is set against.
    double FloorGradient = 0.0;
    // The bed's apparent dip across the valley (west–east), 0 to 90, set against the side
    // slope where one was given.
    double ApparentDipAcross = 0.0;

    friend bool operator==(const VsVerdict&, const VsVerdict&) = default;
};

// Apparent dips this close (in degrees) to the floor's gradient count as equal to it.
inline constexpr double kVsAngleTolerance = 1e-9;

// The rule applied, in this order: a vertical bed runs straight; a horizontal one follows the
// contours; a bed whose apparent dip downstream equals the floor's gradient runs along the
// valley; with a side slope given, a bed whose apparent dip across the valley is not gentler
// than the sides makes no V; otherwise the V points downstream where the apparent dip
// downstream is steeper than the gradient, upstream where it is gentler or dips upstream.
VsVerdict RuleOfVs(const ValleyBed& bed);

}  // namespace korvalen::teaching
