#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/GroundValley.h"
#include "teaching/Relations.h"
#include "teaching/RuleOfVs.h"
#include "teaching/Setting.h"

namespace korvalen::teaching {

// Settings in which the relation or the drawing needs a word of its own.
enum class SpecialCase {
    Parallel,              // the bed is parallel to the ground: no finite outcrop width
    BeyondBlock,           // the outcrop reaches past the block: only part of it is shown
    Vertical,              // dip 90: w = t / cos(alpha), no vertical thickness
    Horizontal,            // dip 0: vertical thickness = true thickness
    Cliff,                 // slope 90
    ThicknessNotPositive,  // t = 0 (no outcrop) or t < 0 (contacts swapped)
    AlongStrike,           // a turned strike along the front edge's trace: no finite width there
};

// "parallel", "beyond-block", "vertical", "horizontal", "cliff", "thickness-not-positive",
// "along-strike".
std::string_view SpecialCaseKey(SpecialCase c);

// Everything that explains one setting, as numbers; the wording belongs to whoever shows it.
struct Explanation {
    Setting Settings;
    ImageSize Image;
    RelationKind Relation = RelationKind::Level;
    // The angle whose sine links thickness and width (see RelationAngle).
    std::int32_t Angle = 0;
    // Same way with the dip gentler than the slope: the sine's absolute value is used.
    bool AbsoluteSine = false;
    // |t|: the magnitude the construction draws and the relation uses.
    std::int64_t ThicknessUsed = 0;

    // Where the strike runs straight into the block, |t| / sin(angle), none when parallel; where
    // it is turned, the width along the front edge, |t| / |u . n|, none along the strike.
    std::optional<double> TheoreticalWidth;
    double MeasuredWidth = 0.0;        // what the whole-pixel construction measures
    std::optional<double> Difference;  // measured - theoretical
    // The width of the whole outcrop, which is the theoretical width; where the outcrop
    // reaches past the block it is more than the block shows.
    std::optional<double> FullWidth;
    std::optional<double> VerticalThickness;  // |t| / cos(delta); none for a vertical bed
    double MapWidth = 0.0;                    // measured width * cos(alpha)

    std::vector<SpecialCase> SpecialCases;  // in the order of the enumeration

    // The bed's attitude, for a strike at any azimuth (90 and 270 included).
    bool StrikeTurned = false;       // the dip azimuth is neither 90 nor 270 (and the bed dips)
    std::int32_t DipAzimuth = 90;    // 0 into the block, 90 east, 180 towards the viewer
    std::int32_t StrikeAzimuth = 0;  // by the right-hand rule: the bed dips to its right
    // The apparent dips on the front face (a west-east section) and on the side face (a
    // south-north section): tan(apparent) = tan(dip) * sin(beta), beta the angle between the
    // strike and the face. Nothing where the face lies in the bed (a vertical bed along it).
    std::optional<double> ApparentDipFront;
    std::optional<double> ApparentDipSide;
    // The outcrop width on the ground at right angles to the contacts, |t| / sin(theta), theta
    // the angle between bed and ground; never longer than the width along any traverse. Nothing
    // where the bed is parallel to the ground.
    std::optional<double> PerpendicularWidth;
    // The acute angle beta between the strike and the front edge, and theta between bed and
    // ground, in degrees.
    double StrikeToFrontEdge = 90.0;
    double BedToGround = 0.0;
    // Whether the ground falls towards the side the bed dips to (the sign of the oblique
    // relation's cosine term is then -).
    bool FallsTowardsDip = false;

    // Where the ground is a valley: the valley, and the rule of Vs for the bed across it. The
    // relations above are then those along the front edge, which is level (Settings holds the
    // slope 0 the relations use). Across two sloping sides the front edge bends at the floor
    // and the outcrop has no single width along it (SingleWidth false): no width, relation or
    // map width holds there.
    std::optional<GroundValley> Valley;
    std::optional<VsVerdict> Vs;
    bool SingleWidth = true;

    bool Has(SpecialCase c) const;
};

// Explains the setting; the measured width is that of a diagram drawn in an image of the
// given size (the one diagram state is left exactly as it was).
Explanation Explain(const Setting& s, ImageSize image = {});

}  // namespace korvalen::teaching
