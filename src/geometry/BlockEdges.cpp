#include "geometry/BlockEdges.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "geometry/DiagramState.h"
#include "geometry/ViewSide.h"

namespace korvalen {

namespace {

// Whether P lies on the segment from A to B (exact, in whole pixels).
bool OnSegment(TPoint P, TPoint A, TPoint B) {
    const std::int64_t cross = (static_cast<std::int64_t>(B.X) - A.X) * (P.Y - A.Y) -
                               (static_cast<std::int64_t>(B.Y) - A.Y) * (P.X - A.X);
    return cross == 0 && std::min(A.X, B.X) <= P.X && P.X <= std::max(A.X, B.X) &&
           std::min(A.Y, B.Y) <= P.Y && P.Y <= std::max(A.Y, B.Y);
}

// A segment that the ground surface's outline already draws: both ends on one of its edges.
bool AlongGroundOutline(const FacePolygon& surface, TPoint from, TPoint to) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (OnSegment(from, surface[i], surface[i + 1]) &&
            OnSegment(to, surface[i], surface[i + 1])) {
            return true;
        }
    }
    return false;
}

// Adds the polyline as strokes, leaving out segments of no length and segments along the
// ground surface's outline; what remains on either side of a gap becomes a stroke of its own.
void AddStrokes(const FacePolygon& surface, std::vector<BlockEdge>& strokes,
                std::initializer_list<TPoint> points, bool hidden) {
    BlockEdge stroke{{}, hidden};
    const auto flush = [&strokes, &stroke] {
        if (stroke.Points.size() >= 2) {
            strokes.push_back(stroke);
        }
        stroke.Points.clear();
    };
    const TPoint* previous = nullptr;
    for (const TPoint& point : points) {
        if (previous != nullptr) {
            if (point == *previous || AlongGroundOutline(surface, *previous, point)) {
                flush();
            } else {
                if (stroke.Points.empty()) {
                    stroke.Points.push_back(*previous);
                }
                stroke.Points.push_back(point);
            }
        }
        previous = &point;
    }
    flush();
}

}  // namespace

BlockOutline BuildBlockOutline(const DiagramState& d) {
    const FacePolygon& s = d.SurfacePlane;
    const FacePolygon& b = d.BasePlane;
    BlockOutline outline;
    std::vector<BlockEdge>& side = outline.SideLines;
    std::vector<BlockEdge>& bottom = outline.BottomEdges;

    // The ground surface's front edge ends on the bottom edge, short of the bottom corner on
    // the down-slope side: that corner of the block is cut away.
    const bool cutRight =
        DrawnSlopeDirection(d) == Direction::East && s[1].Y >= b[1].Y && s[1].X < b[1].X;

    if (cutRight) {
        // The front face is the triangle s0, s1, b0; the bottom-back edge starts behind s1.
        AddStrokes(s, side, {s[0], b[0]}, false);
        AddStrokes(s, side, {s[2], b[3], b[0]}, true);
        AddStrokes(s, side, {s[3], b[3]}, true);
        AddStrokes(s, bottom, {b[0], s[1]}, false);
    } else {
        // The whole block: verticals at the corners 0 to 2, the hidden bottom-back and
        // bottom-left edges, the hidden back-left vertical, and the two visible bottom edges.
        AddStrokes(s, side, {s[0], b[0]}, false);
        AddStrokes(s, side, {s[1], b[1]}, false);
        AddStrokes(s, side, {s[2], b[2]}, false);
        AddStrokes(s, side, {b[2], b[3], b[0]}, true);
        AddStrokes(s, side, {s[3], b[3]}, true);
        AddStrokes(s, bottom, {b[0], b[1], b[2]}, false);
    }
    return outline;
}

}  // namespace korvalen
