#pragma once

#include <cmath>

#include "geometry/Numeric.h"

// A vector in the world of the block: x east, y north, z up. Components in extended precision,
// as the construction's numbers are.
namespace korvalen::teaching {

struct Vector3 {
    Extended X = 0.0L;
    Extended Y = 0.0L;
    Extended Z = 0.0L;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

inline Extended Dot(const Vector3& a, const Vector3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline Extended Length(const Vector3& a) {
    return std::sqrt(Dot(a, a));
}

}  // namespace korvalen::teaching
