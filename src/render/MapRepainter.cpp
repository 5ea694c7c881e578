#include "render/MapRepainter.h"

#include <algorithm>
#include <utility>

#include "render/MapSurface.h"

namespace korvalen {

namespace {

using model::GroundMap;

bool SamePixel(const model::MapPixel& a, const model::MapPixel& b) {
    return a.x == b.x && a.y == b.y;
}

// Whether two maps draw the same ground: the same frame and bands, the same pieces' outlines
// and contours, the same front edge (without its crossings), the same valley floor, north
// arrow and scale bar. Only their beds may differ.
bool SameGround(const GroundMap& a, const GroundMap& b) {
    if (a.width != b.width || a.height != b.height || a.frame.left != b.frame.left ||
        a.frame.bottom != b.frame.bottom || a.frame.scale != b.frame.scale ||
        a.contourInterval != b.contourInterval || a.textMagnification != b.textMagnification ||
        a.pieces.size() != b.pieces.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
        const model::MapPiece& p = a.pieces[i];
        const model::MapPiece& q = b.pieces[i];
        if (p.outline != q.outline ||
            !std::equal(p.contours.begin(), p.contours.end(), q.contours.begin(), q.contours.end(),
                        [](const model::Contour& c, const model::Contour& d) {
                            return c.elevation == d.elevation && c.line.from == d.line.from &&
                                   c.line.to == d.line.to;
                        })) {
            return false;
        }
    }
    const model::MapTraverse& e = a.frontEdge;
    const model::MapTraverse& f = b.frontEdge;
    if (e.exists != f.exists || e.west != f.west || e.east != f.east || e.bend != f.bend) {
        return false;
    }
    if (a.floor.has_value() != b.floor.has_value() ||
        (a.floor &&
         (a.floor->upstream != b.floor->upstream || a.floor->downstream != b.floor->downstream))) {
        return false;
    }
    return SamePixel(a.north.tail, b.north.tail) && SamePixel(a.north.tip, b.north.tip) &&
           SamePixel(a.scaleBar.start, b.scaleBar.start) &&
           a.scaleBar.length == b.scaleBar.length && a.scaleBar.pixels == b.scaleBar.pixels;
}

// The smallest rectangle holding the boxes of both lists and the labels one list has and the
// other has not (those written in both are the same texts in the same places).
SurfaceRect ChangedBetween(const std::vector<SurfaceRect>& oldBed,
                           const std::vector<SurfaceRect>& newBed,
                           const std::vector<SurfaceRect>& oldLabels,
                           const std::vector<SurfaceRect>& newLabels) {
    SurfaceRect changed;
    for (const std::vector<SurfaceRect>* boxes : {&oldBed, &newBed}) {
        for (const SurfaceRect& box : *boxes) {
            changed = Bounding(changed, box);
        }
    }
    const auto addMissing = [&](const std::vector<SurfaceRect>& from,
                                const std::vector<SurfaceRect>& in) {
        for (const SurfaceRect& box : from) {
            if (std::find(in.begin(), in.end(), box) == in.end()) {
                changed = Bounding(changed, box);
            }
        }
    };
    addMissing(oldLabels, newLabels);
    addMissing(newLabels, oldLabels);
    return changed;
}

std::int32_t DownTo(std::int32_t value, std::int32_t step) {
    return step <= 1 ? value : value - value % step;
}

}  // namespace

bool MapRepainter::SameExceptBed(const GroundMap& map, const MapLanguage& language,
                                 const PatternBitmap& hatch, const Canvas& canvas,
                                 const MapGivens* givens, const MapShows& shows) const {
    if (!shown_ || shown_->Surface != &canvas || shown_->Drawings != canvas.Drawings() ||
        !(shown_->Shows == shows) || !(shown_->Language == language) ||
        shown_->Givens.has_value() != (givens != nullptr) ||
        (givens != nullptr && !(*shown_->Givens == *givens)) || !(shown_->Hatch == hatch)) {
        return false;
    }
    return SameGround(shown_->Map, map);
}

SurfaceRect MapRepainter::Paint(const GroundMap& map, const MapLanguage& language,
                                const PatternBitmap& hatch, Canvas& canvas, std::int32_t width,
                                std::int32_t height, const MapGivens* givens,
                                const MapShows& shows) {
    const SurfaceRect whole{0, 0, width, height};
    if (extentsMagnification_ != map.textMagnification) {
        extents_.clear();
        extentsMagnification_ = map.textMagnification;
    }
    if (canvas.Width() != width || canvas.Height() != height ||
        !SameExceptBed(map, language, hatch, canvas, givens, shows)) {
        if (canvas.Width() != width || canvas.Height() != height) {
            canvas.Resize(width, height);
        }
        MapSurface surface(canvas, &canvas, {0, 0}, &extents_);
        PaintMapFigures(map, language, hatch, surface, width, height, givens, shows);
        shown_ = Shown{map,
                       language,
                       hatch,
                       givens != nullptr ? std::optional<MapGivens>(*givens) : std::nullopt,
                       shows,
                       surface.BedBoxes(),
                       surface.LabelBoxes(),
                       &canvas,
                       canvas.Drawings()};
        return whole;
    }
    // Where the new bed's figures and labels go, found without drawing.
    MapSurface plan(canvas, nullptr, {0, 0}, &extents_);
    PaintMapFigures(map, language, hatch, plan, width, height, givens, shows);
    SurfaceRect changed = Intersected(
        ChangedBetween(shown_->BedBoxes, plan.BedBoxes(), shown_->LabelBoxes, plan.LabelBoxes()),
        whole);
    shown_->Map = map;
    shown_->BedBoxes = plan.BedBoxes();
    shown_->LabelBoxes = plan.LabelBoxes();
    if (changed.Empty()) {
        return {};
    }
    // The window starts on a whole tile of the hatch, which is tiled from the surface's
    // origin, so that the window's hatch lies where the whole map's does.
    const std::int32_t left = DownTo(changed.X, hatch.Width);
    const std::int32_t top = DownTo(changed.Y, hatch.Height);
    changed = {left, top, changed.Right() - left, changed.Bottom() - top};
    window_.Resize(changed.Width, changed.Height);
    MapSurface part(canvas, &window_, {changed.X, changed.Y}, &extents_);
    PaintMapFigures(map, language, hatch, part, width, height, givens, shows);
    Canvas::SavedPixels pixels{changed, window_.TakePixels()};
    canvas.Restore(pixels);
    window_.ReuseMemory(std::move(pixels.Pixels));
    shown_->Drawings = canvas.Drawings();
    return changed;
}

}  // namespace korvalen
