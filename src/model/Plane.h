#pragma once

#include "model/Vec3.h"

namespace korvalen::model {

// The plane of the points p with Dot(normal, p) == offset; normal has unit length. As a
// half-space it stands for the side the normal points away from: Dot(normal, p) <= offset.
struct Plane {
    Vec3 normal{0.0, 0.0, 1.0};
    double offset = 0.0;
};

// How far p lies on the normal's side of the plane (negative inside the half-space).
constexpr double SignedDistance(const Plane& plane, Vec3 p) {
    return Dot(plane.normal, p) - plane.offset;
}

// The plane through a point, normal scaled to unit length.
Plane PlaneThrough(Vec3 point, Vec3 normal);

// The same plane with the other side as its half-space.
constexpr Plane Flipped(const Plane& plane) {
    return {-plane.normal, -plane.offset};
}

// The upward unit normal of a plane dipping dipDegrees (0 level, 90 vertical) towards the
// azimuth azimuthDegrees (clockwise from north: 0 north, 90 east, 180 south, 270 west). It
// leans towards the dip direction: (sin d sin a, sin d cos a, cos d).
Vec3 UpwardNormal(double dipDegrees, double azimuthDegrees);

}  // namespace korvalen::model
