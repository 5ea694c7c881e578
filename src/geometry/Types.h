#pragma once

#include <array>
#include <cstdint>

namespace korvalen {

// A pixel position on the drawing surface: X to the right, Y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A segment from (X1, Y1) to (X2, Y2); where it stands for a line, the line is the
// unbounded line through both points.
struct LineSeg {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    friend bool operator==(const LineSeg&, const LineSeg&) = default;
};

// One face of the diagram as a closed outline: its corners from entry 0 on, then one
// repeat of corner 0; entries after that repeat are spare and hold (0, 0).
using FacePolygon = std::array<TPoint, 6>;

}  // namespace korvalen
