#include "teaching/ThicknessFromWidth.h"

#include <cmath>
#include <limits>

#include "geometry/Numeric.h"
#include "geometry/Primitives.h"

namespace korvalen {

std::optional<std::int32_t> ThicknessFromOutcropWidth(double Width, int Dip, int Slope) {
    if (!std::isfinite(Width)) {
        return std::nullopt;
    }
    // In 64 bits the difference cannot overflow whatever the two angles are.
    const std::int64_t difference = static_cast<std::int64_t>(Dip) - Slope;
    const Extended angle =
        std::fabs(static_cast<Extended>(DegToRad(static_cast<double>(difference))));
    const Extended thickness = static_cast<Extended>(Width) * std::sin(angle);
    // The default rounding mode rounds to nearest with ties to even.
    const Extended rounded = std::nearbyint(thickness);
    if (rounded < static_cast<Extended>(Int32Min) || rounded > static_cast<Extended>(Int32Max)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace korvalen
