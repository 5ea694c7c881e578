#pragma once

#include <cstddef>
#include <vector>

namespace korvalen::teaching {

// Whether a plot keeps point i of a branch of its curve: where it lies below the width axis'
// limit, or next to a point that does, so that the curve runs off the top of the axis instead
// of stopping short of it.
template <typename Point>
bool KeptBelowLimit(const std::vector<Point>& branch, std::size_t i, double limit) {
    const bool below = branch[i].Width <= limit;
    const bool previousBelow = i > 0 && branch[i - 1].Width <= limit;
    const bool nextBelow = i + 1 < branch.size() && branch[i + 1].Width <= limit;
    return below || previousBelow || nextBelow;
}

}  // namespace korvalen::teaching
