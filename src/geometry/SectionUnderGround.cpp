#include "geometry/SectionUnderGround.h"

#include <cstddef>
#include <vector>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"

namespace korvalen {

namespace {

// A corner of the section; OnContact marks the corners where the contact cuts the face.
struct Corner {
    TPoint Point;
    bool OnContact = false;
};

// Which side of the contact's line a point lies on (the sign of the cross product).
Extended SideOf(const LineSeg& line, TPoint p) {
    const Extended ax = static_cast<Extended>(line.X2) - line.X1;
    const Extended ay = static_cast<Extended>(line.Y2) - line.Y1;
    const Extended px = static_cast<Extended>(p.X) - line.X1;
    const Extended py = static_cast<Extended>(p.Y) - line.Y1;
    return ax * py - ay * px;
}

// The front face below the ground surface, in outline order from the front edge's left end:
// the edge, then down the right edge to the bottom, along the bottom and up the left edge.
// A front edge that ends on the bottom edge leaves out the bottom corner on that side.
std::vector<TPoint> FaceBelowGround(const DiagramState& d) {
    const TPoint left = d.SurfacePlane[0];
    const TPoint right = d.SurfacePlane[1];
    std::vector<TPoint> face{left, right};
    if (right.X == d.BasePlane[1].X && right.Y < d.BasePlane[1].Y) {
        face.push_back(d.BasePlane[1]);
    }
    if (left.X == d.BasePlane[0].X && left.Y < d.BasePlane[0].Y) {
        face.push_back(d.BasePlane[0]);
    }
    return face;
}

// The face cut to the ground's side of the contact (one half-plane of a convex polygon).
std::vector<Corner> ClipToGroundSide(const std::vector<TPoint>& face, const LineSeg& buried,
                                     Extended groundSide) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const TPoint a = face[i];
        const TPoint b = face[(i + 1) % face.size()];
        const Extended sa = SideOf(buried, a) * groundSide;
        const Extended sb = SideOf(buried, b) * groundSide;
        if (sa >= 0.0L) {
            kept.push_back({a, sa == 0.0L});
        }
        if ((sa > 0.0L && sb < 0.0L) || (sa < 0.0L && sb > 0.0L)) {
            const Extended t = sa / (sa - sb);
            const TPoint cut{RoundToInt(a.X + t * (static_cast<Extended>(b.X) - a.X)),
                             RoundToInt(a.Y + t * (static_cast<Extended>(b.Y) - a.Y))};
            kept.push_back({cut, true});
        }
    }
    // Corners that rounding made equal count once.
    std::vector<Corner> distinct;
    for (const Corner& c : kept) {
        if (distinct.empty() || distinct.back().Point != c.Point) {
            distinct.push_back(c);
        }
    }
    while (distinct.size() > 1 && distinct.front().Point == distinct.back().Point) {
        distinct.pop_back();
    }
    return distinct;
}

// An edge of the section along the block's own edges (neither the contact nor the ground).
bool AlongBlockEdge(const Corner& a, const Corner& b, const DiagramState& d) {
    if (a.OnContact && b.OnContact) {
        return false;
    }
    return !(a.Point == d.SurfacePlane[0] && b.Point == d.SurfacePlane[1]);
}

// Writes the corners into BedFront, starting at the rotation that puts the most of the
// block's edges where the painter draws them twice (entries 2 to 3, and 3 to 4 for a fifth
// corner), and among those the ground edge from entry 1 to entry 2.
void StoreFront(const std::vector<Corner>& corners, DiagramState& d) {
    FacePolygon& front = d.BedFront;
    const std::size_t n = corners.size();
    if (n < 3) {
        // No area: the section is the ground's front edge itself.
        front = {{d.SurfacePlane[0],
                  d.SurfacePlane[1],
                  d.SurfacePlane[1],
                  d.SurfacePlane[1],
                  d.SurfacePlane[0],
                  {0, 0}}};
        return;
    }
    const auto at = [&corners, n](std::size_t start, std::size_t k) -> const Corner& {
        return corners[(start + k) % n];
    };
    std::size_t best = 0;
    int bestScore = -1;
    for (std::size_t start = 0; start < n; ++start) {
        int score = 0;
        if (n >= 4 && AlongBlockEdge(at(start, 2), at(start, 3), d)) {
            score += 2;
        }
        if (n == 5 && AlongBlockEdge(at(start, 3), at(start, 4), d)) {
            score += 2;
        }
        if (at(start, 1).Point == d.SurfacePlane[0] && at(start, 2).Point == d.SurfacePlane[1]) {
            score += 1;
        }
        if (score > bestScore) {
            bestScore = score;
            best = start;
        }
    }
    for (std::size_t k = 0; k < 5; ++k) {
        front[k] = k < n ? at(best, k).Point : (k == 3 ? at(best, 2).Point : at(best, 0).Point);
    }
    front[5] = n == 5 ? front[0] : TPoint{0, 0};
}

// The part of the section on the front face's right edge, from the ground down to its lowest
// point there, carried straight back across the right side face.
void StoreSide(const std::vector<Corner>& corners, DiagramState& d) {
    FacePolygon& side = d.BedSide;
    side = {};
    const TPoint top = d.SurfacePlane[1];
    const std::int32_t edgeX = d.BasePlane[1].X;
    if (top.X != edgeX || corners.size() < 3) {
        return;
    }
    TPoint low = top;
    for (const Corner& c : corners) {
        if (c.Point.X == edgeX && c.Point.Y > low.Y) {
            low = c.Point;
        }
    }
    if (low == top) {
        return;
    }
    side[0] = top;
    side[1] = MovedBack(d, top);
    side[3] = low;
    side[2] = MovedBack(d, low);
    side[4] = top;
}

}  // namespace

void BuildSectionUnderGround(DiagramState& d, const LineSeg& Buried) {
    const TPoint middle = MidPoint(d.SurfacePlane[0], d.SurfacePlane[1]);
    const Extended groundSide = SideOf(Buried, middle) < 0.0L ? -1.0L : 1.0L;
    const std::vector<Corner> corners = ClipToGroundSide(FaceBelowGround(d), Buried, groundSide);
    StoreFront(corners, d);
    StoreSide(corners, d);
}

}  // namespace korvalen
