#pragma once

#include <cmath>

namespace korvalen::model {

// A point or a direction of the block's world in doubles: x to the east (to the right of the
// front face), y to the north (into the block, away from the viewer), z up. One unit is one
// pixel of the front face (see ObliqueView.h).
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
constexpr Vec3 operator*(Vec3 a, double s) {
    return s * a;
}

constexpr double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
// a scaled to unit length; a itself when it has no length.
inline Vec3 Normalized(Vec3 a) {
    const double length = Norm(a);
    return length > 0.0 ? (1.0 / length) * a : a;
}

inline constexpr double kPi = 3.14159265358979323846;
constexpr double Radians(double degrees) {
    return degrees * kPi / 180.0;
}
constexpr double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

}  // namespace korvalen::model
