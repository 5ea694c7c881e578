#pragma once

#include <cstdint>
#include <optional>

#include "geometry/DiagramState.h"
#include "geometry/Direction.h"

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

    friend bool operator==(const DiagramSettings&, const DiagramSettings&) = default;
};

// The settings that a diagram state holds.
DiagramSettings CurrentSettings(const DiagramState& d);

// Puts the diagram state d back to its start-up values with the given settings and builds
// what a full paint of an ImageWidth x ImageHeight drawing builds: the block frame, the
// contacts, the bed's faces and the measured outcrop width. Draws nothing.
void ConstructDiagram(DiagramState& d, const DiagramSettings& settings, std::int32_t ImageWidth,
                      std::int32_t ImageHeight);

}  // namespace korvalen
