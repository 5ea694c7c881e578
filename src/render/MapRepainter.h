#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/MapLanguage.h"
#include "render/MapPainter.h"
#include "render/SurfaceRect.h"

namespace korvalen {

// Paints the maps of one panel one after the other on the same canvas, each with exactly the
// pixels PaintMap gives it, but where only the bed has changed since the map it painted last
// (a dip or thickness step: the same ground, contours, front edge, north arrow and scale bar),
// it paints again only the rectangle that the old and the new bed's figures cover (the
// outcrop, the traces, the front edge's crossings and values, the strike-and-dip symbol) and
// the contour labels that came or went with the bed's texts: the map's figures are drawn on a
// small canvas that holds that window of the map, which then goes in its place. Anything else
// (a new ground, size, language, problem or view, or a canvas drawn on by others since) is
// painted whole.
class MapRepainter {
  public:
    // As PaintMap; gives the rectangle of the canvas painted (the whole canvas when painted
    // whole).
    SurfaceRect Paint(const model::GroundMap& map, const MapLanguage& language,
                      const PatternBitmap& hatch, Canvas& canvas, std::int32_t width,
                      std::int32_t height, const MapGivens* givens = nullptr,
                      const MapShows& shows = {});

  private:
    // What the canvas shows: the map last painted and what it was painted with.
    struct Shown {
        model::GroundMap Map;
        MapLanguage Language;
        PatternBitmap Hatch;
        std::optional<MapGivens> Givens;
        MapShows Shows;
        std::vector<SurfaceRect> BedBoxes;
        std::vector<SurfaceRect> LabelBoxes;
        const Canvas* Surface = nullptr;
        std::uint64_t Drawings = 0;
    };
    bool SameExceptBed(const model::GroundMap& map, const MapLanguage& language,
                       const PatternBitmap& hatch, const Canvas& canvas, const MapGivens* givens,
                       const MapShows& shows) const;

    std::optional<Shown> shown_;
    Canvas window_;  // the window of the map painted again
    // The texts' sizes at the magnification they were measured for.
    std::unordered_map<std::string, TPoint> extents_;
    std::int32_t extentsMagnification_ = 0;
};

}  // namespace korvalen
