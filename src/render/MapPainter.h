#pragma once

#include <cstdint>

#include "geometry/PatternBitmap.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/MapLanguage.h"

namespace korvalen {

// The map's colours besides the block's: the contours' light brown and the front edge's blue.
inline constexpr TColor clContourBrown = RGB(200, 160, 110);
inline constexpr TColor clTraverseBlue = RGB(0, 0, 255);

// What a map shows besides its ground: by default the outcrop (the contacts' traces, the band
// between them and their crossings of the front edge with h and Δz) and no arrow on a valley's
// floor. A problem that asks where the outcrop runs leaves the outcrop out and shows which way
// the floor falls.
struct MapShows {
    bool Outcrop = true;
    bool FloorFall = false;
    friend bool operator==(const MapShows&, const MapShows&) = default;
};

// Paints the map on a canvas of width x height (the canvas takes that size first), in the
// copy mode, each figure once: white background; the outcrop hatched with `hatch`; the
// contours in light brown with their elevations; the contacts' traces in red; the ground's
// outline in black; the front edge in blue with its crossings marked and "h = ..." and
// "Δz = ..." below it; the strike-and-dip symbol with its dip; the north arrow with its letter
// and the scale bar with its length. Every text upright, from the glyph table.
// With `givens`, the front edge carries a problem's texts instead of its own values. `shows`
// leaves the outcrop out or adds the floor's arrow (see MapShows): a blue line down a valley's
// floor with an arrowhead near its lower end pointing downstream, the strike-and-dip symbol
// then beside the floor (FloorOnMap::symbolAside).
void PaintMap(const model::GroundMap& map, const MapLanguage& language, const PatternBitmap& hatch,
              Canvas& canvas, std::int32_t width, std::int32_t height,
              const MapGivens* givens = nullptr, const MapShows& shows = {});

}  // namespace korvalen
