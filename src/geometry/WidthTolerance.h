#pragma once

#include <algorithm>
#include <cmath>

namespace korvalen {

// How far a width measured on the diagram may lie from the relation's and still count as
// the same: 1 pixel or 2 % of the width, whichever is larger. Practice judges answers by it,
// and the construction holds every outcrop that fits on the block to it.
inline constexpr double kTolerancePixels = 1.0;
inline constexpr double kToleranceFraction = 0.02;

inline double WidthTolerance(double expected) {
    return std::max(kTolerancePixels, kToleranceFraction * std::fabs(expected));
}

}  // namespace korvalen
