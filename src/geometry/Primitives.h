#pragma once

#include <cstdint>
#include <span>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"

// Plane-geometry primitives on pixel coordinates (Y grows downwards). Their rounding and
// nudging rules decide on which pixel each corner of the diagram lands.
namespace korvalen {

// Degrees * pi / 180, formed in extended precision and stored as a double.
double DegToRad(double Degrees);

// Distance from (X1, Y1) to (X2, Y2), stored as a double.
double Distance(double X1, double Y1, double X2, double Y2);

// Inclination of the line through Seg in whole degrees, 0 to 180, counter-clockwise as
// seen on the screen; the direction of the segment does not matter.
std::int32_t SegmentAngle(const LineSeg& Seg);

// Slope and intercept of y = M * x + C through (X1, Y1) and (X2, Y2). A horizontal
// segment has its start nudged down by 0.1, a vertical one its start right by 0.1.
struct LineCoefficients {
    double M = 0.0;
    double C = 0.0;
};
LineCoefficients LineEquation(double X1, double Y1, double X2, double Y2);

// The segment from one point to another.
LineSeg SegmentOf(TPoint From, TPoint To);

// Intersection of the unbounded lines through SegA and SegB, in whole pixels (saturated
// to the 32-bit range when the lines are parallel or nearly so).
TPoint IntersectLines(const LineSeg& SegA, const LineSeg& SegB);

// Sets Seg's end d.BlockHeight pixels from its start, Angle degrees below the horizontal,
// towards d's dip direction.
void SetContactEnd(const DiagramState& d, std::int32_t Angle, LineSeg& Seg);

// Components of Length at Angle degrees: (cos * Length, sin * Length), rounded.
TPoint PolarToOffset(std::int32_t Angle, std::int32_t Length);

// Rounded midpoint of two points (ties to even).
TPoint MidPoint(TPoint P1, TPoint P2);

// The point of the unbounded line through Line nearest to P, in whole pixels (rounded, ties
// to even); P itself for a line of no length.
TPoint NearestOnLine(TPoint P, const LineSeg& Line);

// Even-odd crossing test of (X, Y) against the closed outline through the corners.
bool PointInOutline(std::span<const TPoint> Corners, float X, float Y);

// The same against the outline through all six entries of Face.
bool PointInFace(const FacePolygon& Face, float X, float Y);

}  // namespace korvalen
