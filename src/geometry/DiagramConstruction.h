#pragma once

#include <cstdint>
#include <optional>

#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/GroundValley.h"

namespace korvalen {

// The settings a user chooses: the ground slope and the dip in whole degrees (0 to 90), the
// side each points to and the bed's true thickness in pixels. The defaults are the program's
// start-up setting. The dip's direction may also be an azimuth other than due east or west
// (see DipAzimuth.h): then DipAzimuth holds it, and DipDirection the side it leans to.
struct DiagramSettings {
    std::int32_t Slope = 0;
    Direction SlopeDirection = Direction::East;
    std::int32_t Dip = 90;
    Direction DipDirection = Direction::East;
    std::int32_t Thickness = 50;
    // The dip azimuth where the strike does not run straight into the block: 0 to 359, never
    // 90 or 270 (those are DipDirection's east and west). Set through WithDipAzimuth.
    std::optional<std::int32_t> DipAzimuth;
    // The ground as a valley instead of the plane of Slope and SlopeDirection, which a valley
    // leaves aside; none for the plane. Set through WithValley.
    std::optional<GroundValley> Valley;

    friend bool operator==(const DiagramSettings&, const DiagramSettings&) = default;
};

// The settings with the ground a valley, or the plane for none; a valley of level sides and a
// level floor is the plane (NormalValley).
inline DiagramSettings WithValley(DiagramSettings s, const std::optional<GroundValley>& valley) {
    s.Valley = NormalValley(valley);
    return s;
}

// The settings that a diagram state holds.
DiagramSettings CurrentSettings(const DiagramState& d);

// Puts the diagram state d back to its start-up values with the given settings and builds
// what a full paint of an ImageWidth x ImageHeight drawing builds: the block frame, the
// contacts, the bed's faces and the measured outcrop width. Draws nothing. The ground is the
// plane of the slope: a valley is built over this by model::ConstructAnyDiagram.
void ConstructDiagram(DiagramState& d, const DiagramSettings& settings, std::int32_t ImageWidth,
                      std::int32_t ImageHeight);

}  // namespace korvalen
