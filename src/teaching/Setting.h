#pragma once

#include <cstdint>

namespace korvalen::teaching {

// One setting of the diagram: the ground slope and the dip in whole degrees (0 to 90), the
// side each points to ('L' left/west or 'R' right/east) and the bed's true thickness in
// pixels. The defaults are the program's start-up setting.
struct Setting {
    std::int32_t Slope = 0;
    char SlopeDirection = 'R';
    std::int32_t Dip = 90;
    char DipDirection = 'R';
    std::int32_t Thickness = 50;

    friend bool operator==(const Setting&, const Setting&) = default;
};

// The size of the drawing in which the block is placed; the renderer's default size.
struct ImageSize {
    std::int32_t Width = 800;
    std::int32_t Height = 640;

    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The setting that the one diagram state holds now.
Setting CurrentSetting();

}  // namespace korvalen::teaching
