#pragma once

#include <array>
#include <cmath>
#include <numbers>

// Plane and line geometry in doubles, built the way a student would on paper and apart from
// the teaching room's formulas: a plane through three points, its normal by the cross product
// of two of its lines, and a line met with a plane. World frame: x east, y north, z up.
namespace korvalen::teaching::independent {

using Vec = std::array<double, 3>;

inline double Rad(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

inline double Deg(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

inline Vec Minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline double DotOf(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline Vec CrossOf(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline Vec Unit(const Vec& a) {
    const double length = std::sqrt(DotOf(a, a));
    return {a[0] / length, a[1] / length, a[2] / length};
}

// A compass bearing on the map: x = sin, y = cos.
inline Vec Bearing(double azimuth) {
    return {std::sin(Rad(azimuth)), std::cos(Rad(azimuth)), 0.0};
}

// The unit normal (pointing up, or east for a vertical plane) of the plane through three
// points.
inline Vec NormalThrough(const Vec& p0, const Vec& p1, const Vec& p2) {
    Vec n = Unit(CrossOf(Minus(p1, p0), Minus(p2, p0)));
    if (n[2] < 0.0 || (n[2] == 0.0 && n[0] < 0.0)) {
        n = {-n[0], -n[1], -n[2]};
    }
    return n;
}

// The bed's unit normal from its strike line and its dip line: the plane through the origin,
// a point one unit along the strike (the dip azimuth less 90 degrees) and a point reached by
// going down the dip one unit along the map (a point straight below the origin for a vertical
// bed).
inline Vec BedNormal(double dip, double dipAzimuth) {
    const Vec origin{0, 0, 0};
    const Vec alongStrike = Bearing(dipAzimuth - 90.0);
    Vec downDip = Bearing(dipAzimuth);
    if (dip >= 90.0) {
        downDip = {0, 0, -1};
    } else {
        downDip[2] = -std::tan(Rad(dip));
    }
    return NormalThrough(origin, alongStrike, downDip);
}

// The ground's unit normal: the plane through the origin, a point one unit north (the ground
// is level north–south) and a point one unit down its slope on the side it falls to.
inline Vec GroundNormalOf(double slope, bool fallsEast) {
    const double east = fallsEast ? 1.0 : -1.0;
    const Vec down{east * std::cos(Rad(slope)), 0.0, -std::sin(Rad(slope))};
    return NormalThrough({0, 0, 0}, {0, 1, 0}, down);
}

// The ground's front edge: where the ground meets the vertical west–east plane of the front
// face (normal north), heading east or straight down.
inline Vec FrontEdgeOf(double slope, bool fallsEast) {
    Vec edge = Unit(CrossOf(GroundNormalOf(slope, fallsEast), {0, 1, 0}));
    if (edge[0] < 0.0 || (edge[0] == 0.0 && edge[2] > 0.0)) {
        edge = {-edge[0], -edge[1], -edge[2]};
    }
    return edge;
}

// How far along a line from the origin in direction `line` the plane of unit normal n at
// distance `offset` from the origin lies: the width a traverse measures across a bed of that
// thickness. Infinite where the line runs parallel to the plane.
inline double DistanceToPlane(const Vec& line, const Vec& n, double offset) {
    return std::fabs(offset / DotOf(Unit(line), n));
}

}  // namespace korvalen::teaching::independent
