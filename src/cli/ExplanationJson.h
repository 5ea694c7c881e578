#pragma once

#include <optional>
#include <string>

#include "teaching/Explanation.h"

namespace korvalen {

// The explanation of a setting as one JSON object, numbers with "." whatever the locale and
// as few digits as give the double back:
//   {"Relation": "same", "DipDirection": "R", "SeenFrom": "east",
//    "TheoreticalWidth": 118.3..., "MeasuredWidth": 117.04..., "TrueThickness": 50,
//    "VerticalThickness": 70.7..., "MapWidth": 109.9..., "FullWidth": 118.3...,
//    "SpecialCases": []}
// Relation is "horizontal" for a horizontal bed on sloping ground, where both forms agree;
// DipDirection ("L" or "R") is null for a horizontal bed, which has none; SeenFrom is "east"
// or "west", the side from which the block is seen. TheoreticalWidth and FullWidth are null
// where the bed is parallel to the ground, VerticalThickness for a vertical bed.
// Where the ground is a valley, the object ends with "Ground": "valley" and the rule of Vs for
// the bed across it: "VsCase" (its key, VsCaseKey), "ApparentDipDownstream", "FloorGradient"
// and "ApparentDipAcross" in degrees (see RuleOfVs.h).
std::string ExplanationJson(const teaching::Explanation& e);

}  // namespace korvalen
