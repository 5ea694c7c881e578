#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"

namespace korvalen::teaching {

// One setting of the diagram: slope, dip, their directions and the true thickness.
using Setting = DiagramSettings;

// The size of the drawing in which the block is placed; the renderer's default size.
struct ImageSize {
    std::int32_t Width = 800;
    std::int32_t Height = 640;

    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The setting that a diagram state holds.
inline Setting CurrentSetting(const DiagramState& d) {
    return CurrentSettings(d);
}

}  // namespace korvalen::teaching
