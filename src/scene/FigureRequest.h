#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Direction.h"
#include "geometry/GroundValley.h"

namespace korvalen {

// What one figure of the main window is drawn from: the drawing's size, the settings as a
// user makes them (slope and dip with their directions, then the thickness or an outcrop
// width typed in the entry dialog), slider moves after them and a press on the drawing.
struct FigureRequest {
    struct SliderStep {
        bool SetsDip = false;  // "dip:N" (true) or "slope:N" (false)
        std::int32_t Angle = 0;
    };

    std::int32_t Width = 800;
    std::int32_t Height = 640;
    std::int32_t Slope = 0;
    Direction SlopeDirection = Direction::East;
    std::int32_t Dip = 90;
    Direction DipDirection = Direction::East;
    // The dip azimuth where the strike is turned (never 90 or 270; see DipAzimuth.h).
    std::optional<std::int32_t> DipAzimuth;
    // The ground as a valley instead of the plane of the slope (see GroundValley.h).
    std::optional<GroundValley> Valley;
    std::int32_t Thickness = 50;
    std::optional<std::string> OutcropWidth;  // as typed, "." as decimal separator
    std::vector<SliderStep> Steps;
    std::optional<std::pair<std::int32_t, std::int32_t>> Press;
};

}  // namespace korvalen
