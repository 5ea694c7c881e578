#include "teaching/ThicknessFromWidth.h"

#include <cmath>

#include "geometry/Numeric.h"
#include "geometry/DipAzimuth.h"
#include "teaching/ObliqueRelations.h"
#include "teaching/Relations.h"

namespace korvalen {

std::optional<std::int32_t> ThicknessFromOutcropWidth(double Width,
                                                      const teaching::Setting& Angles) {
    if (!std::isfinite(Width)) {
        return std::nullopt;
    }
    // A turned strike: the width is measured along the front edge, t = w * |u . n|.
    const Extended sine =
        StrikeIntoBlock(Angles) || Angles.Dip == 0
            ? teaching::SinDegrees(teaching::RelationAngle(Angles))
            : static_cast<Extended>(teaching::FrontEdgeFactor(
                  {static_cast<double>(Angles.Slope), Angles.SlopeDirection,
                   static_cast<double>(Angles.Dip), static_cast<double>(DipAzimuthOf(Angles)),
                   0.0}));
    const Extended thickness = static_cast<Extended>(Width) * sine;
    // The default rounding mode rounds to nearest with ties to even.
    const Extended rounded = std::nearbyint(thickness);
    if (rounded < static_cast<Extended>(Int32Min) || rounded > static_cast<Extended>(Int32Max)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace korvalen
