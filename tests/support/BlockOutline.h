#pragma once

// The block the ground leaves, as the tests compute it on their own: the front face's corners
// on or below the ground's front edge and the same corners moved back, wrapped in their convex
// hull (the block cut by a plane is convex, and so is its oblique picture). Seen from the
// west, the picture shows it in a mirror.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/DiagramState.h"
#include "geometry/ViewSide.h"

namespace korvalen::testing {

struct OutlinePoint {
    double X;
    double Y;
};

inline double Turn(OutlinePoint o, OutlinePoint a, OutlinePoint c) {
    return (a.X - o.X) * (c.Y - o.Y) - (a.Y - o.Y) * (c.X - o.X);
}

// The outline in the construction's columns, or, given the picture's width, in the picture's
// (mirrored where the block is seen from the west). Counter-clockwise by Turn.
inline std::vector<OutlinePoint> BlockOutlineOf(const DiagramState& d, std::int32_t width = -1) {
    const FacePolygon& s = d.SurfacePlane;
    const FacePolygon& b = d.BasePlane;
    std::vector<TPoint> front{s[0], s[1]};
    for (const TPoint corner : {b[0], b[1]}) {
        const std::int64_t side = (std::int64_t{s[1].X} - s[0].X) * (corner.Y - s[0].Y) -
                                  (std::int64_t{s[1].Y} - s[0].Y) * (corner.X - s[0].X);
        if (side >= 0) {
            front.push_back(corner);
        }
    }
    const bool mirrored = width >= 0 && SeenFromWest(d);
    std::vector<OutlinePoint> points;
    for (const TPoint p : front) {
        for (const TPoint q : {p, MovedBack(d, p)}) {
            points.push_back({mirrored ? width - 1.0 - q.X : double(q.X), double(q.Y)});
        }
    }
    std::sort(points.begin(), points.end(), [](OutlinePoint a, OutlinePoint c) {
        return a.X < c.X || (a.X == c.X && a.Y < c.Y);
    });
    std::vector<OutlinePoint> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const OutlinePoint& p : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), p) <= 0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

// How far (x, y) lies outside the outline: 0 inside, else its distance beyond the furthest
// edge's line.
inline double OutsideOutline(const std::vector<OutlinePoint>& hull, double x, double y) {
    double worst = 0.0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const OutlinePoint a = hull[i];
        const OutlinePoint c = hull[(i + 1) % hull.size()];
        const double length = std::hypot(c.X - a.X, c.Y - a.Y);
        if (length > 0.0) {
            worst = std::max(worst, -Turn(a, c, {x, y}) / length);
        }
    }
    return worst;
}

}  // namespace korvalen::testing
