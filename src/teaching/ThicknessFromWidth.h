#pragma once

#include <cstdint>
#include <optional>

namespace korvalen {

// True thickness of a bed from the width of its outcrop: Width * sin(|DegToRad(Dip - Slope)|),
// the angle difference taken in integers, the product formed in extended precision and
// rounded to the nearest integer with ties to even. The same whatever the two directions.
// Gives nothing when the width is not finite or the rounded thickness lies outside the
// signed 32-bit range; the caller then refuses the typed width.
std::optional<std::int32_t> ThicknessFromOutcropWidth(double Width, int Dip, int Slope);

}  // namespace korvalen
