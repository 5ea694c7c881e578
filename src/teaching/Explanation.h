#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "teaching/Relations.h"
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
};

// "parallel", "beyond-block", "vertical", "horizontal", "cliff", "thickness-not-positive".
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

    std::optional<double> TheoreticalWidth;  // |t| / sin(angle); none when parallel
    double MeasuredWidth = 0.0;              // what the whole-pixel construction measures
    std::optional<double> Difference;        // measured - theoretical
    // The width of the whole outcrop, which is the theoretical width; where the outcrop
    // reaches past the block it is more than the block shows.
    std::optional<double> FullWidth;
    std::optional<double> VerticalThickness;  // |t| / cos(delta); none for a vertical bed
    double MapWidth = 0.0;                    // measured width * cos(alpha)

    std::vector<SpecialCase> SpecialCases;  // in the order of the enumeration

    bool Has(SpecialCase c) const;
};

// Explains the setting; the measured width is that of a diagram drawn in an image of the
// given size (the one diagram state is left exactly as it was).
Explanation Explain(const Setting& s, ImageSize image = {});

}  // namespace korvalen::teaching
