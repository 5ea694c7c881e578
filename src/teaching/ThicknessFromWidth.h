#pragma once

#include <cstdint>
#include <optional>

#include "teaching/Setting.h"

namespace korvalen {

// True thickness of a bed from the width of its outcrop: Width * sin(angle), where the angle
// is |dip - slope| when ground and bed are inclined the same way, dip + slope when they are
// inclined opposite ways, and the dip on level ground (see teaching::RelationAngle). The
// product is formed in extended precision and rounded to the nearest integer with ties to
// even. Angles and directions come from Angles; its thickness is not used. Where the strike is
// turned, the width is the one along the front edge, and the sine is |u . n| of the front edge
// and the bed's pole (see ObliqueRelations.h).
// Gives nothing when the width is not finite or the rounded thickness lies outside the
// signed 32-bit range; the caller then refuses the typed width.
std::optional<std::int32_t> ThicknessFromOutcropWidth(double Width,
                                                      const teaching::Setting& Angles);

}  // namespace korvalen
