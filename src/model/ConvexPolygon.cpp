#include "model/ConvexPolygon.h"

#include <algorithm>
#include <cmath>

namespace korvalen::model {

ConvexPolygon::ConvexPolygon(std::initializer_list<Vec3> corners) {
    for (const Vec3& corner : corners) {
        push_back(corner);
    }
}

void ConvexPolygon::push_back(Vec3 corner) {
    if (size_ == kCapacity) {
        return;
    }
    if (size_ > 0 && Norm(corner - corners_[size_ - 1]) <= kClipTolerance) {
        return;
    }
    corners_[size_++] = corner;
}

ConvexPolygon ClipBelow(const ConvexPolygon& polygon, const Plane& plane) {
    ConvexPolygon clipped;
    const std::size_t n = polygon.size();
    if (n == 0) {
        return clipped;
    }
    // Each edge from corner i to corner i + 1: keep the inside corners, and add the point
    // where an edge crosses the plane from one side to the other.
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = polygon[i];
        const Vec3 b = polygon[(i + 1) % n];
        const double da = SignedDistance(plane, a);
        const double db = SignedDistance(plane, b);
        const bool aInside = da <= kClipTolerance;
        if (aInside) {
            clipped.push_back(a);
        }
        const bool crosses = (da < -kClipTolerance && db > kClipTolerance) ||
                             (da > kClipTolerance && db < -kClipTolerance);
        if (crosses) {
            const double t = da / (da - db);
            clipped.push_back(a + t * (b - a));
        }
    }
    // The closing corner may repeat the first.
    ConvexPolygon result;
    const std::size_t m = clipped.size();
    for (std::size_t i = 0; i < m; ++i) {
        if (i + 1 == m && m > 1 && Norm(clipped[i] - clipped[0]) <= kClipTolerance) {
            break;
        }
        result.push_back(clipped[i]);
    }
    return result;
}

ConvexPolygon ClipToSlab(const ConvexPolygon& polygon, Vec3 normal, double low, double high) {
    const double lo = std::min(low, high);
    const double hi = std::max(low, high);
    return ClipBelow(ClipBelow(polygon, Plane{normal, hi}), Plane{-normal, -lo});
}

ConvexPolygon SquareOnPlane(const Plane& plane, Vec3 centre, double halfSize) {
    const Vec3 n = plane.normal;
    const Vec3 onPlane = centre - SignedDistance(plane, centre) * n;
    // Two directions in the plane at right angles: across the axis the normal is least
    // along, then the third.
    const Vec3 axis =
        std::fabs(n.x) <= std::fabs(n.y) && std::fabs(n.x) <= std::fabs(n.z)
            ? Vec3{1.0, 0.0, 0.0}
            : (std::fabs(n.y) <= std::fabs(n.z) ? Vec3{0.0, 1.0, 0.0} : Vec3{0.0, 0.0, 1.0});
    const Vec3 u = halfSize * Normalized(Cross(n, axis));
    const Vec3 v = halfSize * Normalized(Cross(n, Normalized(Cross(n, axis))));
    return {onPlane - u - v, onPlane + u - v, onPlane + u + v, onPlane - u + v};
}

}  // namespace korvalen::model
