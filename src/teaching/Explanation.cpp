/*
 * Gathers the numbers and special cases that describe one setting. Explain takes the theoretical
 * width from the relation and the measured one from a constructed diagram, then derives the rest
 * from these two and the angles. Problem generation uses the resulting case list to keep or reject
 * drawn settings.
 */
#include "teaching/Explanation.h"

#include <algorithm>
#include <cstdlib>

#include "teaching/Measurement.h"

namespace korvalen::teaching {

std::string_view SpecialCaseKey(SpecialCase c) {
    switch (c) {
        case SpecialCase::Parallel:
            return "parallel";
        case SpecialCase::BeyondBlock:
            return "beyond-block";
        case SpecialCase::Vertical:
            return "vertical";
        case SpecialCase::Horizontal:
            return "horizontal";
        case SpecialCase::Cliff:
            return "cliff";
        case SpecialCase::ThicknessNotPositive:
            break;
    }
    // Placed after the switch so that every path returns a key.
    return "thickness-not-positive";
}

bool Explanation::Has(SpecialCase c) const {
    return std::find(SpecialCases.begin(), SpecialCases.end(), c) != SpecialCases.end();
}

Explanation Explain(const Setting& s, ImageSize image) {
    Explanation e;
    e.Settings = s;
    e.Image = image;
    e.Relation = RelationOf(s);
    e.Angle = RelationAngle(s);
    e.AbsoluteSine = DipGentlerThanSlope(s);
    // Widening before abs lets even the lowest 32-bit value be negated without overflow.
    e.ThicknessUsed = std::abs(static_cast<std::int64_t>(s.Thickness));

    e.TheoreticalWidth = TheoreticalWidth(s);
    e.FullWidth = e.TheoreticalWidth;
    const Measurement measured = MeasureOutcrop(s, image);
    e.MeasuredWidth = measured.Width;
    if (e.TheoreticalWidth) {
        e.Difference = e.MeasuredWidth - *e.TheoreticalWidth;
    }
    e.VerticalThickness = VerticalThickness(s);
    // Based on the measured width, so it has a value even when the theoretical width is missing.
    e.MapWidth = MapWidth(e.MeasuredWidth, s.Slope);

    const bool parallel = BedParallelToGround(s);
    if (parallel) {
        e.SpecialCases.push_back(SpecialCase::Parallel);
    }
    // A parallel bed has no finite outcrop to reach past anything: its own words say what the
    // block shows.
    if (measured.ReachesPastBlock && !parallel) {
        e.SpecialCases.push_back(SpecialCase::BeyondBlock);
    }
    // These cases can occur together: dip 90 on slope 90 adds both Vertical and Cliff. Keep the
    // pushes in the enumeration's order, which the header promises.
    if (s.Dip == 90) {
        e.SpecialCases.push_back(SpecialCase::Vertical);
    }
    if (s.Dip == 0) {
        e.SpecialCases.push_back(SpecialCase::Horizontal);
    }
    if (s.Slope == 90) {
        e.SpecialCases.push_back(SpecialCase::Cliff);
    }
    if (s.Thickness <= 0) {
        e.SpecialCases.push_back(SpecialCase::ThicknessNotPositive);
    }
    return e;
}

}  // namespace korvalen::teaching
