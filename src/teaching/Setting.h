#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"
#include "geometry/ViewSide.h"

namespace korvalen::teaching {

// One setting of the diagram: slope, dip, their directions and the true thickness.
using Setting = DiagramSettings;

// The size of the drawing in which the block is placed; the renderer's default size.
struct ImageSize {
    std::int32_t Width = 800;
    std::int32_t Height = 640;

    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// A bed of dip 0 is horizontal and has no dip direction: the direction a setting holds for it
// is only what the controls were left at, and nothing that is said about the bed names it.
inline bool HasDipDirection(const Setting& s) {
    return s.Dip != 0;
}

// Whether the block is seen from the west, as the drawing shows it (where the ground slopes
// west steeply enough to face away from the view from the east); every text that says from
// which side the block is seen asks this.
inline bool BlockSeenFromWest(const Setting& s) {
    return SeenFromWest(s.Slope, s.SlopeDirection);
}

// The setting that a diagram state holds.
inline Setting CurrentSetting(const DiagramState& d) {
    return CurrentSettings(d);
}

}  // namespace korvalen::teaching
