#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/MapLanguage.h"
#include "render/SurfaceRect.h"

namespace korvalen {

struct MapShows;

// Where the map's figures go: a canvas that holds the whole map, or one that holds a window
// of it whose top-left corner is the map pixel `origin` (every figure moved by -origin, so
// that the window's pixels are the map's pixels there), or no canvas at all. It notes the
// rectangle, in map pixels, that each figure may change: those of the figures that follow the
// bed (the outcrop, the traces, the front edge's crossings and values, the strike-and-dip
// symbol) and those of the contours' labels, whose places depend on where the bed's texts
// went.
class MapSurface {
  public:
    // The texts' sizes measured in one font, kept from paint to paint.
    using Extents = std::unordered_map<std::string, TPoint>;

    // `measure` gives the texts' sizes (it holds the whole map, in the same font), which
    // `extents` keeps where given; `target` is drawn on, or nothing is drawn where it is null.
    // On a window, a figure whose pixels all lie outside it is left out.
    MapSurface(Canvas& measure, Canvas* target, TPoint origin = {0, 0}, Extents* extents = nullptr);

    // What the following figures belong to.
    enum class Part { Ground, Bed, ContourLabel };
    void Begin(Part part) { part_ = part; }

    void Clear(std::int32_t width, std::int32_t height);
    void Line(TPoint from, TPoint to, TColor color);
    // Filled with `pattern` in the grey pen, or outlined in black without a fill (null).
    void Polygon(std::span<const TPoint> points, const PatternBitmap* pattern);
    void SetFont(const FontDescription& font);
    void SetFontColor(TColor color);
    TPoint TextExtent(std::string_view text) const;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text);

    // The rectangles the bed's figures may have changed, and each contour label's box.
    const std::vector<SurfaceRect>& BedBoxes() const { return bed_; }
    const std::vector<SurfaceRect>& LabelBoxes() const { return labels_; }

  private:
    // Notes the figure's box; whether the figure reaches the target at all.
    bool Note(const SurfaceRect& box);
    TPoint Moved(TPoint p) const { return {p.X - origin_.X, p.Y - origin_.Y}; }

    Canvas& measure_;
    Canvas* target_;
    TPoint origin_;
    Extents* extents_;
    Part part_ = Part::Ground;
    std::vector<SurfaceRect> bed_;
    std::vector<SurfaceRect> labels_;
    std::vector<TPoint> moved_;
};

// The figures of PaintMap (see MapPainter.h) on a surface: the whole map's width x height,
// where the surface may hold only a window of it.
void PaintMapFigures(const model::GroundMap& map, const MapLanguage& language,
                     const PatternBitmap& hatch, MapSurface& surface, std::int32_t width,
                     std::int32_t height, const MapGivens* givens, const MapShows& shows);

}  // namespace korvalen
