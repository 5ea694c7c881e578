#pragma once

#include <array>

#include "teaching/Setting.h"

// What the whole-pixel construction measures for a setting. Each measurement builds a diagram
// state of its own, so no diagram that a window or a scene shows is touched.
namespace korvalen::teaching {

struct Measurement {
    // The outcrop width as the diagram measures and shows it.
    double Width = 0.0;
    // The outcrop is wider than the ground surface's front edge, so the block shows only the
    // part of it on the block (the whole edge).
    bool ReachesPastBlock = false;
    // The bed is parallel to the ground and forms its surface: the block shows the whole edge
    // of an outcrop with no finite width.
    bool AlongGround = false;
};

// The construction of a full paint, from the start-up state with Setting applied, in an
// image of the given size.
Measurement MeasureOutcrop(const Setting& s, ImageSize image);

inline constexpr int kDipCount = 91;

// MeasureOutcrop at every whole dip from 0 to 90 degrees (the entry's index), the rest of
// the setting as given.
std::array<Measurement, kDipCount> MeasureOverDips(const Setting& s, ImageSize image);

}  // namespace korvalen::teaching
