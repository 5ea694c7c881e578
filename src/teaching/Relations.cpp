#include "teaching/Relations.h"

#include <cmath>
#include <cstdlib>

#include "geometry/Numeric.h"
#include "geometry/Primitives.h"

namespace korvalen::teaching {

namespace {

// |t| without overflow for the most negative 32-bit thickness.
Extended Magnitude(std::int32_t thickness) {
    return std::fabs(static_cast<Extended>(thickness));
}

}  // namespace

RelationKind RelationOf(const Setting& s) {
    if (s.Slope == 0) {
        return RelationKind::Level;
    }
    return s.SlopeDirection == s.DipDirection ? RelationKind::Same : RelationKind::Opposite;
}

std::string_view RelationKey(RelationKind kind) {
    switch (kind) {
        case RelationKind::Same:
            return "same";
        case RelationKind::Opposite:
            return "opposite";
        case RelationKind::Level:
            break;
    }
    return "level";
}

std::int32_t RelationAngle(const Setting& s) {
    switch (RelationOf(s)) {
        case RelationKind::Same:
            return std::abs(s.Dip - s.Slope);
        case RelationKind::Opposite:
            return s.Dip + s.Slope;
        case RelationKind::Level:
            break;
    }
    return s.Dip;
}

bool HorizontalBedOnSlope(const Setting& s) {
    return !HasDipDirection(s) && RelationOf(s) != RelationKind::Level;
}

bool DipGentlerThanSlope(const Setting& s) {
    return RelationOf(s) == RelationKind::Same && s.Dip < s.Slope;
}

bool BedParallelToGround(const Setting& s) {
    return SinDegrees(RelationAngle(s)) == 0.0L;
}

long double SinDegrees(std::int32_t degrees) {
    // sin(pi) rounded is not 0: multiples of 180 degrees are taken exactly. So are the peaks:
    // the double nearest pi/2 lies 6e-17 below it, and its sine, 1 - 2e-33, rounds to 1 in
    // an 80-bit extended type but not in a wider one (the browser build's), where a typed
    // width of 81.5 on a vertical bed would then give a thickness of 81 instead of 82.
    if (degrees % 180 == 0) {
        return 0.0L;
    }
    if ((degrees - 90) % 360 == 0) {
        return 1.0L;
    }
    if ((degrees + 90) % 360 == 0) {
        return -1.0L;
    }
    // Radians formed as everywhere in the program: the product with pi stored as a double.
    return sinl(DegToRad(static_cast<double>(degrees)));
}

long double CosDegrees(std::int32_t degrees) {
    if ((degrees - 90) % 180 == 0) {
        return 0.0L;
    }
    if (degrees % 180 == 0) {
        return degrees % 360 == 0 ? 1.0L : -1.0L;
    }
    return cosl(DegToRad(static_cast<double>(degrees)));
}

std::optional<double> TheoreticalWidth(const Setting& s) {
    const Extended sine = SinDegrees(RelationAngle(s));
    if (sine == 0.0L) {
        return std::nullopt;
    }
    return StoreDouble(Magnitude(s.Thickness) / sine);
}

std::optional<double> VerticalThickness(const Setting& s) {
    const Extended cosine = CosDegrees(s.Dip);
    if (cosine == 0.0L) {
        return std::nullopt;
    }
    return StoreDouble(Magnitude(s.Thickness) / cosine);
}

double MapWidth(double Width, std::int32_t Slope) {
    return StoreDouble(static_cast<Extended>(Width) * CosDegrees(Slope));
}

}  // namespace korvalen::teaching
