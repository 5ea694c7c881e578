#pragma once

#include <optional>
#include <string_view>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"
#include "render/Canvas.h"
#include "render/LabelPlacement.h"

namespace korvalen {

// The labels of a held button on a turned bed: the width along the ground's front edge (where
// the whole outcrop crosses it), the true thickness along a line at right angles to the bed,
// and the apparent dip along the bed's trace on the front face. Each text lies along its line,
// a little off it, and reads upright.
struct TurnedLabelLayout {
    std::optional<LineSeg> WidthLine;
    TextPlacement WidthText;
    LineSeg ThicknessLine;
    TextPlacement ThicknessText;
    std::optional<TextPlacement> DipText;  // none where the front face shows no trace
};

// Lays the labels out in the canvas's current font; d must hold a turned bed.
TurnedLabelLayout LayOutTurnedLabels(const DiagramState& d, Canvas& canvas,
                                     std::string_view widthTag, std::string_view thicknessTag,
                                     std::string_view dipTag);

}  // namespace korvalen
