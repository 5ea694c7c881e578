/*
 * Solves the width relation for a whole-number thickness.
 */
#include "teaching/ThicknessFromWidth.h"

#include <cmath>

#include "geometry/Numeric.h"
#include "teaching/Relations.h"

namespace korvalen {

std::optional<std::int32_t> ThicknessFromOutcropWidth(double Width,
                                                      const teaching::Setting& Angles) {
    if (!std::isfinite(Width)) {
        return std::nullopt;
    }
    // For a bed parallel to the ground the sine is 0, so a finite width gives thickness 0, not
    // nothing.
    const Extended sine = teaching::SinDegrees(teaching::RelationAngle(Angles));
    const Extended thickness = static_cast<Extended>(Width) * sine;
    // The default rounding mode rounds to nearest with ties to even.
    const Extended rounded = std::nearbyint(thickness);
    // Must precede the cast, which is undefined for values outside the 32-bit range.
    if (rounded < static_cast<Extended>(Int32Min) || rounded > static_cast<Extended>(Int32Max)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace korvalen
