#pragma once

#include <cmath>
#include <vector>

#include "model/BlockModel.h"
#include "model/ConvexPolygon.h"
#include "model/Plane.h"
#include "model/Sections.h"
#include "model/Vec3.h"

// An independent way to the sections: a convex face of a polytope has as corners the points
// where its own plane meets two of the bounding planes and that lie inside all of them. Every
// pair of planes is solved by Cramer's rule, none clipped.
namespace korvalen::model::testing {

inline std::vector<Vec3> CornersOn(const Plane& own, const std::vector<Plane>& bounds) {
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        for (std::size_t j = i + 1; j < bounds.size(); ++j) {
            const Vec3 a = own.normal;
            const Vec3 b = bounds[i].normal;
            const Vec3 c = bounds[j].normal;
            const double det = Dot(a, Cross(b, c));
            if (std::fabs(det) < 1e-9) {
                continue;
            }
            const Vec3 p =
                (1.0 / det) * (own.offset * Cross(b, c) + bounds[i].offset * Cross(c, a) +
                               bounds[j].offset * Cross(a, b));
            bool inside = true;
            for (const Plane& bound : bounds) {
                inside = inside && SignedDistance(bound, p) <= 1e-7;
            }
            bool known = false;
            for (const Vec3& q : corners) {
                known = known || Norm(p - q) < 1e-6;
            }
            if (inside && !known) {
                corners.push_back(p);
            }
        }
    }
    return corners;
}

inline std::vector<Plane> BoxBounds(const Box& box) {
    const auto faces = BoxFaces(box);
    return {faces.begin(), faces.end()};
}

inline void AddSlab(std::vector<Plane>& bounds, const Bed& bed) {
    const double lo = std::min(bed.lowerOffset, bed.UpperOffset());
    const double hi = std::max(bed.lowerOffset, bed.UpperOffset());
    bounds.push_back({bed.normal, hi});
    bounds.push_back({-bed.normal, -lo});
}

// The sections as the enumeration finds them.
struct EnumeratedSections {
    std::vector<Vec3> ground, bedOnGround, bedOnFront, bedOnSide;
};

inline EnumeratedSections Enumerate(const Box& box, const GroundPiece& ground, const Bed& bed,
                                    Direction side) {
    EnumeratedSections s;
    std::vector<Plane> bounds = BoxBounds(box);
    // A piece of a ground of several planes lies over its region of the map only.
    bounds.insert(bounds.end(), ground.region.begin(), ground.region.end());
    s.ground = CornersOn(ground.surface, bounds);
    AddSlab(bounds, bed);
    s.bedOnGround = CornersOn(ground.surface, bounds);
    bounds.push_back(ground.surface);
    s.bedOnFront = CornersOn({{0.0, -1.0, 0.0}, 0.0}, bounds);
    s.bedOnSide = CornersOn(
        side == Direction::East ? Plane{{1.0, 0.0, 0.0}, box.width} : Plane{{-1.0, 0.0, 0.0}, 0.0},
        bounds);
    return s;
}

// The largest distance from a corner of either set to the nearest corner of the other; 0 for
// two empty sets, infinite where only one is empty.
inline double SetDistance(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    if (a.empty() || b.empty()) {
        return a.empty() && b.empty() ? 0.0 : INFINITY;
    }
    const auto oneWay = [](const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
        double worst = 0.0;
        for (const Vec3& p : from) {
            double nearest = INFINITY;
            for (const Vec3& q : to) {
                nearest = std::min(nearest, Norm(p - q));
            }
            worst = std::max(worst, nearest);
        }
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

inline std::vector<Vec3> CornersOf(const ConvexPolygon& polygon) {
    return {polygon.begin(), polygon.end()};
}

}  // namespace korvalen::model::testing
