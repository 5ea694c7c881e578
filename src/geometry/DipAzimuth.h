#pragma once

#include <cstdint>

#include "geometry/DiagramConstruction.h"
#include "geometry/Direction.h"

namespace korvalen {

// The bed's dip direction as an azimuth: whole degrees clockwise from north, 0 to 359. The
// block's front face looks south, towards the viewer, so 90 dips east (to the right of the
// picture), 270 west, 0 into the block (north) and 180 out of it, towards the viewer. At 90
// and 270 the strike runs straight into the block, the one case the construction in pixels
// builds; every other azimuth turns the strike.
inline constexpr std::int32_t kEastAzimuth = 90;
inline constexpr std::int32_t kWestAzimuth = 270;

inline constexpr std::int32_t AzimuthOf(Direction direction) {
    return direction == Direction::East ? kEastAzimuth : kWestAzimuth;
}

// Any whole number of degrees as an azimuth 0 to 359.
inline constexpr std::int32_t NormalAzimuth(std::int32_t degrees) {
    const std::int32_t turned = degrees % 360;
    return turned < 0 ? turned + 360 : turned;
}

// The setting's dip azimuth: the turned strike's, or that of the dip direction east or west.
inline constexpr std::int32_t DipAzimuthOf(const DiagramSettings& s) {
    return s.DipAzimuth ? *s.DipAzimuth : AzimuthOf(s.DipDirection);
}

// Whether the bed's strike runs straight into the block (a dip azimuth of 90 or 270).
inline constexpr bool StrikeIntoBlock(const DiagramSettings& s) {
    return !s.DipAzimuth.has_value();
}

// The setting with the bed dipping towards `azimuth` (any whole degrees, taken modulo 360). At
// 90 and 270 it is exactly the setting of the dip direction east or west; at any other azimuth
// the dip direction names the side the dip's east-west part points to, and where there is none
// (due north or south) it keeps the side it had.
inline constexpr DiagramSettings WithDipAzimuth(DiagramSettings s, std::int32_t azimuth) {
    const std::int32_t a = NormalAzimuth(azimuth);
    if (a == kEastAzimuth || a == kWestAzimuth) {
        s.DipAzimuth.reset();
        s.DipDirection = a == kEastAzimuth ? Direction::East : Direction::West;
    } else {
        s.DipAzimuth = a;
        if (a % 180 != 0) {
            s.DipDirection = a < 180 ? Direction::East : Direction::West;
        }
    }
    return s;
}

}  // namespace korvalen
