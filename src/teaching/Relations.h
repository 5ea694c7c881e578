#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "teaching/Setting.h"

// How true thickness, outcrop width, vertical thickness and map width of a bed are related
// through the ground slope alpha and the dip delta. Pure numbers, no construction.
namespace korvalen::teaching {

// Which form of the relation applies: ground and bed inclined the same way, opposite ways,
// or the ground level (slope 0, where both forms agree).
enum class RelationKind { Same, Opposite, Level };

RelationKind RelationOf(const Setting& s);

// "same", "opposite" or "level".
std::string_view RelationKey(RelationKind kind);

// The angle whose sine links thickness and outcrop width, in whole degrees:
// |delta - alpha| (same way), delta + alpha (opposite ways), delta (level ground); so
// t = w * sin(angle) and w = t / sin(angle).
std::int32_t RelationAngle(const Setting& s);

// A horizontal bed on sloping ground: it has no dip direction, and both forms of the relation
// agree, t = w * sin(alpha), whichever of the two the setting's directions would pick.
bool HorizontalBedOnSlope(const Setting& s);

// Same way with the dip gentler than the slope: the relation then takes |sin(delta - alpha)|.
bool DipGentlerThanSlope(const Setting& s);

// The bed is parallel to the ground surface: the relation's sine is 0 (dip equal to slope the
// same way, a horizontal bed on level ground, a vertical bed in a vertical cliff).
bool BedParallelToGround(const Setting& s);

// Sine and cosine of whole degrees in extended precision, exact at multiples of 90 degrees.
long double SinDegrees(std::int32_t degrees);
long double CosDegrees(std::int32_t degrees);

// Outcrop width that the relation gives for the magnitude of the thickness: |t| / sin(angle).
// Nothing where the bed is parallel to the ground (no finite width).
std::optional<double> TheoreticalWidth(const Setting& s);

// Vertical (apparent) thickness |t| / cos(delta); nothing for a vertical bed.
std::optional<double> VerticalThickness(const Setting& s);

// Horizontal (map) extent of a width measured along the ground: Width * cos(alpha).
double MapWidth(double Width, std::int32_t Slope);

}  // namespace korvalen::teaching
