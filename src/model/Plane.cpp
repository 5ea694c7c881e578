#include "model/Plane.h"

#include <cmath>

namespace korvalen::model {

Plane PlaneThrough(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return {unit, Dot(unit, point)};
}

Vec3 UpwardNormal(double dipDegrees, double azimuthDegrees) {
    // Whole degrees that name the axes give exact zeros and ones, so that a bed of today's
    // east or west dip has no north component at all.
    const auto sine = [](double degrees) {
        const double d = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
        if (d == 0.0 || d == 180.0) {
            return 0.0;
        }
        if (d == 90.0) {
            return 1.0;
        }
        if (d == 270.0) {
            return -1.0;
        }
        return std::sin(Radians(d));
    };
    const auto cosine = [&sine](double degrees) { return sine(degrees + 90.0); };
    const double sd = sine(dipDegrees);
    return {sd * sine(azimuthDegrees), sd * cosine(azimuthDegrees), cosine(dipDegrees)};
}

}  // namespace korvalen::model
