#pragma once

#include <string>

#include "teaching/Explanation.h"

namespace korvalen {

// The explanation of a setting as one JSON object, numbers with "." whatever the locale and
// as few digits as give the double back:
//   {"Relation": "same", "TheoreticalWidth": 118.3..., "MeasuredWidth": 117.04...,
//    "TrueThickness": 50, "VerticalThickness": 70.7..., "MapWidth": 109.9...,
//    "FullWidth": 118.3..., "SpecialCases": []}
// TheoreticalWidth and FullWidth are null where the bed is parallel to the ground,
// VerticalThickness for a vertical bed.
std::string ExplanationJson(const teaching::Explanation& e);

}  // namespace korvalen
