#include "geometry/Primitives.h"

#include <cmath>
#include <cstdint>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/ViewSide.h"

namespace korvalen {

namespace {

// Radians of a whole or fractional number of degrees: the product with pi is formed first,
// in extended precision, and the result is rounded to a double before any sine or cosine.
double RadiansOf(Extended degrees) {
    return StoreDouble(degrees * Pi / 180.0L);
}

}  // namespace

double DegToRad(double Degrees) {
    return RadiansOf(static_cast<Extended>(Degrees));
}

double Distance(double X1, double Y1, double X2, double Y2) {
    const double dx = StoreDouble(static_cast<Extended>(X2) - X1);
    const double dy = StoreDouble(static_cast<Extended>(Y2) - Y1);
    const Extended sumOfSquares = static_cast<Extended>(dx) * dx + static_cast<Extended>(dy) * dy;
    return StoreDouble(sqrtl(sumOfSquares));
}

std::int32_t SegmentAngle(const LineSeg& Seg) {
    // The differences are taken in 64 bits: far-away points must not wrap around.
    const double dy = static_cast<double>(static_cast<std::int64_t>(Seg.Y2) - Seg.Y1);
    const double dx = static_cast<double>(static_cast<std::int64_t>(Seg.X2) - Seg.X1);
    if (dy == 0.0) {
        return 0;
    }
    if (dx == 0.0) {
        return 90;
    }
    // Y grows downwards, so a line rising to the right has a negative quotient: its
    // inclination is |A|; a falling one has a positive A and lies at 180 - A.
    double angle = StoreDouble(atanl(static_cast<Extended>(dy) / dx) * 180.0L / Pi);
    if (angle > 0.0) {
        angle = StoreDouble(180.0L - angle);
    } else {
        angle = std::fabs(angle);
    }
    return RoundToInt(angle);
}

LineCoefficients LineEquation(double X1, double Y1, double X2, double Y2) {
    // A horizontal segment gets its start nudged down by a tenth of a pixel, a vertical one
    // its start nudged right, so that neither the slope nor the intercept divides by zero.
    if (static_cast<Extended>(Y2) - Y1 == 0.0L) {
        Y1 = StoreDouble(static_cast<Extended>(Y1) + 0.1L);
    }
    double dx = StoreDouble(static_cast<Extended>(X2) - X1);
    if (dx == 0.0) {
        X1 = StoreDouble(static_cast<Extended>(X1) + 0.1L);
        dx = StoreDouble(static_cast<Extended>(X2) - X1);
    }
    LineCoefficients line;
    line.M = StoreDouble((static_cast<Extended>(Y2) - Y1) / dx);
    line.C = StoreDouble((static_cast<Extended>(Y1) * X2 - static_cast<Extended>(X1) * Y2) / dx);
    return line;
}

LineSeg SegmentOf(TPoint From, TPoint To) {
    return {From.X, From.Y, To.X, To.Y};
}

TPoint IntersectLines(const LineSeg& SegA, const LineSeg& SegB) {
    const LineCoefficients a = LineEquation(SegA.X1, SegA.Y1, SegA.X2, SegA.Y2);
    const LineCoefficients b = LineEquation(SegB.X1, SegB.Y1, SegB.X2, SegB.Y2);
    double slopeDifference = StoreDouble(static_cast<Extended>(a.M) - b.M);
    if (slopeDifference == 0.0) {
        // Parallel lines: a fixed small divisor puts their meeting point far away (or at
        // X 0 for identical lines) instead of dividing by zero.
        slopeDifference = 0.01;
    }
    const double x0 = StoreDouble((static_cast<Extended>(b.C) - a.C) / slopeDifference);
    // Y follows from the unrounded X on the first line. Points beyond the 32-bit range
    // (nearly parallel lines) saturate at its limits; RoundToInt does that.
    const Extended y = static_cast<Extended>(a.M) * x0 + a.C;
    return {RoundToInt(x0), RoundToInt(y)};
}

void SetContactEnd(const DiagramState& d, std::int32_t Angle, LineSeg& Seg) {
    const std::int32_t length = d.BlockHeight;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    if (Angle == 0) {
        dx = length;
    } else if (Angle == 90) {
        dy = length;
    } else {
        const double radians = RadiansOf(static_cast<Extended>(Angle));
        dy = RoundToInt(sinl(radians) * length);
        dx = RoundToInt(cosl(radians) * length);
    }
    Seg.X2 = DrawnDipDirection(d) == Direction::East ? SatAdd(Seg.X1, dx) : SatSub(Seg.X1, dx);
    Seg.Y2 = SatAdd(Seg.Y1, dy);
}

TPoint PolarToOffset(std::int32_t Angle, std::int32_t Length) {
    if (Angle == 0) {
        return {Length, 0};
    }
    const double radians = RadiansOf(static_cast<Extended>(Angle));
    // Lengths near the 32-bit limits saturate (sin -90 of -2^31 is 2^31).
    return {RoundToInt(cosl(radians) * Length), RoundToInt(sinl(radians) * Length)};
}

TPoint MidPoint(TPoint P1, TPoint P2) {
    // Sums in 64 bits so that points far out do not wrap; the half always fits again.
    const std::int64_t sumX = static_cast<std::int64_t>(P1.X) + P2.X;
    const std::int64_t sumY = static_cast<std::int64_t>(P1.Y) + P2.Y;
    return {RoundToInt(static_cast<Extended>(sumX) / 2.0L),
            RoundToInt(static_cast<Extended>(sumY) / 2.0L)};
}

TPoint NearestOnLine(TPoint P, const LineSeg& Line) {
    const Extended ux = static_cast<Extended>(Line.X2) - Line.X1;
    const Extended uy = static_cast<Extended>(Line.Y2) - Line.Y1;
    const Extended length2 = ux * ux + uy * uy;
    if (length2 == 0.0L) {
        return P;
    }
    const Extended along = ((P.X - static_cast<Extended>(Line.X1)) * ux +
                            (P.Y - static_cast<Extended>(Line.Y1)) * uy) /
                           length2;
    return {RoundToInt(Line.X1 + along * ux), RoundToInt(Line.Y1 + along * uy)};
}

bool PointInFace(const FacePolygon& Face, float X, float Y) {
    return PointInOutline(Face, X, Y);
}

bool PointInOutline(std::span<const TPoint> Face, float X, float Y) {
    const Extended x = X;
    const Extended y = Y;
    bool inside = false;
    for (std::size_t i = 0; i < Face.size(); ++i) {
        const TPoint& here = Face[i];
        const TPoint& before = Face[i == 0 ? Face.size() - 1 : i - 1];
        const bool hereBelow = static_cast<Extended>(here.Y) > y;
        const bool beforeBelow = static_cast<Extended>(before.Y) > y;
        if (hereBelow == beforeBelow) {
            continue;  // both ends on one side, horizontal edges included
        }
        // Differences of entries in 64 bits; a counting edge has a non-zero height.
        const std::int64_t edgeDx = static_cast<std::int64_t>(before.X) - here.X;
        const std::int64_t edgeDy = static_cast<std::int64_t>(before.Y) - here.Y;
        const Extended product =
            (y - static_cast<Extended>(here.Y)) * static_cast<Extended>(edgeDx);
        const Extended crossingX =
            static_cast<Extended>(here.X) + product / static_cast<Extended>(edgeDy);
        if (x < crossingX) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace korvalen
