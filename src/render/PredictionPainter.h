#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "teaching/Prediction.h"

// Predict, then see, on the block diagram: the cover over where the bed reaches the ground,
// the two markers a student moves along the ground's front edge, and the misses once the true
// outcrop is shown. Everything is drawn in the copy mode after a whole paint of the diagram, on
// the canvas as that paint left it (mirrored where the block is seen from the west), in the
// construction's frame.
namespace korvalen {

// The width and the height of a marker's handle: 24 pixels at scale 1, a target a finger or a
// pointer finds.
inline constexpr std::int32_t kMarkerHandle = 24;

// Covers what would give the outcrop away on a painted diagram of plane ground: the ground
// surface is painted plain again (no bed band on it, no contacts), and the front face and the
// side face are covered from the ground's edges down to lines parallel to them `depth`
// pixels lower, plain light grey with a grey line along the lower side. The block's edges are
// drawn again over it. Below that line the bed's section shows as painted.
void PaintPredictionCover(const DiagramState& d, Canvas& canvas, std::int32_t depth);

// The two markers at distances along the front edge (see teaching/Prediction.h): each a
// fuchsia handle standing on the edge, its tip where the crossing is guessed, with a tick
// down across the edge; the chosen one (0 or 1) outlined in black.
void DrawPredictionMarkers(const DiagramState& d, Canvas& canvas,
                           const std::array<double, 2>& along, int chosen);

// Once the true outcrop is drawn: each guess joined to its crossing by a fuchsia line just
// under the edge, and its miss written beside the guess (`tags`, the nearer first), the
// nearer's text ending at its marker and the farther's starting at its own. Nothing where both
// texts are empty (the solution shown before a guess).
void DrawPredictionMisses(const DiagramState& d, Canvas& canvas,
                          const teaching::PredictionScore& score,
                          const std::array<std::string_view, 2>& tags);

}  // namespace korvalen
