#include "render/MapPainter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Numeric.h"
#include "render/MapSurface.h"
#include "render/MapWords.h"

namespace korvalen {

namespace {

using model::GroundMap;
using model::MapPixel;
using model::PlanPoint;

constexpr int kPointSize = 8;
// The strike-and-dip symbol in map pixels: the strike line's half length, the tick's length,
// and the arms of the cross that marks a level bed.
constexpr double kStrikeHalfLength = 14.0;
constexpr double kTickLength = 7.0;
constexpr double kLevelArm = 6.0;
// The marks across the front edge at the contacts' crossings and at the scale bar's ends, and
// the arrowhead's size.
constexpr std::int32_t kMark = 3;
constexpr double kHeadLength = 6.0;
constexpr double kHeadHalfWidth = 4.0;
// The floor's arrowhead: where its tip lies along the floor from the upstream end, its length
// and half width.
constexpr double kFloorHeadAt = 0.85;
constexpr double kFloorHeadLength = 12.0;
constexpr double kFloorHeadHalfWidth = 6.0;
// The gap between the front edge and its values, and between the two values, and between the
// scale bar and its length, for texts of magnification 1 (they grow with the texts).
constexpr std::int32_t kBelowEdge = 6;
// The least gap between two contours' elevations side by side.
constexpr std::int32_t kBetweenLabels = 4;
constexpr std::int32_t kBetweenValues = 12;
constexpr std::int32_t kBesideScaleBar = 4;

TPoint Pixel(MapPixel p) {
    return {RoundToInt(p.x), RoundToInt(p.y)};
}

TPoint At(const GroundMap& map, PlanPoint p) {
    return Pixel(model::ToMap(map.frame, p));
}

std::vector<TPoint> Pixels(const GroundMap& map, const std::vector<PlanPoint>& corners) {
    std::vector<TPoint> points;
    points.reserve(corners.size());
    for (const PlanPoint& p : corners) {
        points.push_back(At(map, p));
    }
    return points;
}

// The texts of the map, each kept clear of those placed before it and inside the map, drawn
// `magnification` times as large as the face's pixels.
class MapTexts {
  public:
    MapTexts(MapSurface& canvas, std::int32_t width, std::int32_t height,
             std::int32_t magnification)
        : canvas_(canvas), width_(width), height_(height), magnification_(magnification) {
        FontDescription font;
        font.PointSize = kPointSize;
        font.Magnification = magnification;
        canvas_.SetFont(font);
    }

    // A gap between texts, grown with them.
    std::int32_t Gap(std::int32_t pixels) const { return pixels * magnification_; }

    // Measured once a text: a map measures each before it writes it.
    TPoint Extent(const std::string& text) {
        for (const auto& [measured, extent] : extents_) {
            if (measured == text) {
                return extent;
            }
        }
        return extents_.emplace_back(text, canvas_.TextExtent(text)).second;
    }

    // Writes the text with its top-left corner at (x, y), moved inside the map, unless it
    // would cover a text written before (or a place kept free), or come nearer to one
    // sideways than `apart` pixels, and `always` is false.
    bool Write(std::int32_t x, std::int32_t y, const std::string& text, bool always,
               std::int32_t apart = 0) {
        const TPoint extent = Extent(text);
        x = std::clamp(x, 0, std::max(0, width_ - extent.X));
        y = std::clamp(y, 0, std::max(0, height_ - extent.Y));
        const Box box{x, y, x + extent.X, y + extent.Y};
        const Box kept{box.left - apart, box.top, box.right + apart, box.bottom};
        if (!always && std::any_of(boxes_.begin(), boxes_.end(),
                                   [&](const Box& other) { return kept.Meets(other); })) {
            return false;
        }
        boxes_.push_back(box);
        canvas_.TextOut(x, y, text);
        return true;
    }

    void KeepFree(TPoint a, TPoint b) {
        boxes_.push_back({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1,
                          std::max(a.Y, b.Y) + 1});
    }

  private:
    struct Box {
        std::int32_t left, top, right, bottom;
        bool Meets(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    MapSurface& canvas_;
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t magnification_;
    std::vector<Box> boxes_;
    std::vector<std::pair<std::string, TPoint>> extents_;
};

void PaintContours(const GroundMap& map, MapSurface& canvas) {
    for (const model::MapPiece& piece : map.pieces) {
        for (const model::Contour& contour : piece.contours) {
            canvas.Line(At(map, contour.line.from), At(map, contour.line.to), clContourBrown);
        }
    }
}

// Each contour's elevation at its northern end, just above it, where it keeps clear of the
// texts written already.
void LabelContours(const GroundMap& map, MapTexts& texts) {
    for (const model::MapPiece& piece : map.pieces) {
        for (const model::Contour& contour : piece.contours) {
            const PlanPoint north =
                contour.line.from.y >= contour.line.to.y ? contour.line.from : contour.line.to;
            const TPoint at = At(map, north);
            const std::string text = WholeUnitsWords(contour.elevation);
            const TPoint extent = texts.Extent(text);
            // Side by side, elevations read apart only with a space between them.
            texts.Write(at.X - extent.X / 2, at.Y - extent.Y - 1, text, false,
                        texts.Gap(kBetweenLabels));
        }
    }
}

void PaintOutcrop(const GroundMap& map, const PatternBitmap& hatch, MapSurface& canvas) {
    for (const model::MapPiece& piece : map.pieces) {
        if (piece.outcrop.size() >= 3) {
            canvas.Polygon(Pixels(map, piece.outcrop), &hatch);
        }
    }
}

void PaintTraces(const GroundMap& map, MapSurface& canvas) {
    for (const model::MapPiece& piece : map.pieces) {
        for (const model::ContactTrace& trace : piece.traces) {
            canvas.Line(At(map, trace.line.from), At(map, trace.line.to), clRed);
        }
    }
}

void PaintOutline(const GroundMap& map, MapSurface& canvas) {
    for (const model::MapPiece& piece : map.pieces) {
        if (piece.outline.size() >= 2) {
            canvas.Polygon(Pixels(map, piece.outline), nullptr);
        }
    }
}

// The front edge in blue, a mark across it at each contact's crossing, and below the
// crossings' middle the map length and the elevation difference between them.
void PaintFrontEdge(const GroundMap& map, const MapLanguage& language, MapSurface& canvas,
                    MapTexts& texts, const MapGivens* givens, bool crossings) {
    const model::MapTraverse& edge = map.frontEdge;
    if (!edge.exists || edge.west == edge.east) {
        return;
    }
    const TPoint west = At(map, edge.west);
    const TPoint east = At(map, edge.east);
    canvas.Line(west, east, clTraverseBlue);
    // The rest follows the bed.
    canvas.Begin(MapSurface::Part::Bed);
    std::vector<TPoint> marks;
    if (edge.crossings) {
        marks = {At(map, edge.crossings->lower), At(map, edge.crossings->upper)};
    } else {
        for (const model::PlanPoint& at : edge.scattered) {
            marks.push_back(At(map, at));
        }
    }
    if (marks.empty() || !crossings) {
        return;
    }
    for (const TPoint& p : marks) {
        canvas.Line({p.X, p.Y - kMark}, {p.X, p.Y + kMark}, clTraverseBlue);
    }
    const bool single = edge.crossings.has_value();
    const std::string h = givens != nullptr ? givens->MapLength
                          : single          ? MapLengthWords(language, edge.crossings->mapLength)
                                            : language.MapLengthVaries;
    const std::string dz = givens != nullptr ? givens->HeightDifference
                           : single
                               ? HeightDifferenceWords(language, edge.crossings->heightDifference)
                               : language.HeightDifferenceVaries;
    const auto [first, last] = std::minmax_element(marks.begin(), marks.end(),
                                                   [](TPoint a, TPoint b) { return a.X < b.X; });
    const std::int32_t between = texts.Gap(kBetweenValues);
    const std::int32_t total = texts.Extent(h).X + between + texts.Extent(dz).X;
    const std::int32_t left = (first->X + last->X) / 2 - total / 2;
    std::int32_t lowest = first->Y;
    for (const TPoint& p : marks) {
        lowest = std::max(lowest, p.Y);
    }
    const std::int32_t top = lowest + kMark + texts.Gap(kBelowEdge);
    canvas.SetFontColor(clTraverseBlue);
    texts.Write(left, top, h, true);
    texts.Write(left + texts.Extent(h).X + between, top, dz, true);
    canvas.SetFontColor(clBlack);
}

// The strike line across the dip, the tick down the dip (both ways for a vertical bed) and the
// dip beyond the tick; a level bed's cross, with no number. Beside a valley's floor where
// the floor's arrow is drawn.
void PaintStrikeSymbol(const GroundMap& map, MapSurface& canvas, MapTexts& texts,
                       bool besideFloor) {
    if (!map.symbol) {
        return;
    }
    const MapPixel at =
        model::ToMap(map.frame, besideFloor && map.floor ? map.floor->symbolAside : map.symbol->at);
    const auto offset = [&](double dx, double dy) { return Pixel({at.x + dx, at.y + dy}); };
    if (map.symbol->dip == 0) {
        canvas.Line(offset(-kLevelArm, 0.0), offset(kLevelArm, 0.0), clBlack);
        canvas.Line(offset(0.0, -kLevelArm), offset(0.0, kLevelArm), clBlack);
        return;
    }
    // Down the dip on the map: north is up, so the azimuth A points to (sin A, -cos A).
    const double a = map.symbol->dipAzimuth * 3.14159265358979323846 / 180.0;
    const double dx = std::sin(a);
    const double dy = -std::cos(a);
    canvas.Line(offset(dy * kStrikeHalfLength, -dx * kStrikeHalfLength),
                offset(-dy * kStrikeHalfLength, dx * kStrikeHalfLength), clBlack);
    canvas.Line(Pixel(at), offset(dx * kTickLength, dy * kTickLength), clBlack);
    if (map.symbol->dip == 90) {
        canvas.Line(Pixel(at), offset(-dx * kTickLength, -dy * kTickLength), clBlack);
    }
    const std::string text = std::to_string(map.symbol->dip);
    const TPoint extent = texts.Extent(text);
    const double away = kTickLength + std::hypot(extent.X, extent.Y) / 2.0 + 2.0;
    const TPoint centre = offset(dx * away, dy * away);
    texts.Write(centre.X - extent.X / 2, centre.Y - extent.Y / 2, text, true);
}

// The stream down the valley's floor: a blue line along the floor and an arrowhead pointing
// downstream near its lower end, away from the strike-and-dip symbol, which sits near the
// floor's middle; the texts written later keep clear of the head.
void PaintFloorFall(const GroundMap& map, MapSurface& canvas, MapTexts& texts) {
    if (!map.floor) {
        return;
    }
    const MapPixel up = model::ToMap(map.frame, map.floor->upstream);
    const MapPixel down = model::ToMap(map.frame, map.floor->downstream);
    canvas.Line(Pixel(up), Pixel(down), clTraverseBlue);
    const double length = std::hypot(down.x - up.x, down.y - up.y);
    if (length <= 0.0) {
        return;
    }
    const double ux = (down.x - up.x) / length;
    const double uy = (down.y - up.y) / length;
    const MapPixel tip{up.x + (down.x - up.x) * kFloorHeadAt,
                       up.y + (down.y - up.y) * kFloorHeadAt};
    for (const double side : {-1.0, 1.0}) {
        const TPoint barb =
            Pixel({tip.x - ux * kFloorHeadLength - uy * side * kFloorHeadHalfWidth,
                   tip.y - uy * kFloorHeadLength + ux * side * kFloorHeadHalfWidth});
        canvas.Line(barb, Pixel(tip), clTraverseBlue);
        texts.KeepFree(barb, Pixel(tip));
    }
}

void PaintNorthArrow(const GroundMap& map, const MapLanguage& language, MapSurface& canvas,
                     MapTexts& texts) {
    const TPoint tail = Pixel(map.north.tail);
    const TPoint tip = Pixel(map.north.tip);
    canvas.Line(tail, tip, clBlack);
    const auto head = [&](double side) {
        return Pixel({map.north.tip.x + side, map.north.tip.y + kHeadLength});
    };
    canvas.Line(head(-kHeadHalfWidth), tip, clBlack);
    canvas.Line(head(kHeadHalfWidth), tip, clBlack);
    texts.KeepFree(head(-kHeadHalfWidth), tail);
    texts.KeepFree(head(kHeadHalfWidth), tail);
    const TPoint extent = texts.Extent(language.North);
    texts.Write(tip.X - extent.X / 2, tip.Y - extent.Y - 1, language.North, true);
}

void PaintScaleBar(const GroundMap& map, MapSurface& canvas, MapTexts& texts) {
    const TPoint start = Pixel(map.scaleBar.start);
    const TPoint end = Pixel({map.scaleBar.start.x + map.scaleBar.pixels, map.scaleBar.start.y});
    canvas.Line(start, end, clBlack);
    for (const TPoint& p : {start, end}) {
        canvas.Line({p.X, p.Y - kMark}, {p.X, p.Y}, clBlack);
    }
    const std::string text = WholeUnitsWords(map.scaleBar.length);
    const TPoint extent = texts.Extent(text);
    texts.Write(end.X + texts.Gap(kBesideScaleBar), end.Y - extent.Y / 2 - kMark / 2, text, true);
}

}  // namespace

void PaintMapFigures(const GroundMap& map, const MapLanguage& language, const PatternBitmap& hatch,
                     MapSurface& canvas, std::int32_t width, std::int32_t height,
                     const MapGivens* givens, const MapShows& shows) {
    using Part = MapSurface::Part;
    canvas.Begin(Part::Ground);
    canvas.Clear(width, height);
    if (shows.Outcrop) {
        canvas.Begin(Part::Bed);
        PaintOutcrop(map, hatch, canvas);
        canvas.Begin(Part::Ground);
    }
    PaintContours(map, canvas);
    if (shows.Outcrop) {
        canvas.Begin(Part::Bed);
        PaintTraces(map, canvas);
        canvas.Begin(Part::Ground);
    }
    PaintOutline(map, canvas);
    MapTexts texts(canvas, width, height, std::max(1, map.textMagnification));
    if (shows.FloorFall) {
        PaintFloorFall(map, canvas, texts);
    }
    PaintFrontEdge(map, language, canvas, texts, givens, shows.Outcrop);
    canvas.Begin(Part::Bed);
    PaintStrikeSymbol(map, canvas, texts, shows.FloorFall);
    canvas.Begin(Part::Ground);
    PaintNorthArrow(map, language, canvas, texts);
    PaintScaleBar(map, canvas, texts);
    canvas.Begin(Part::ContourLabel);
    LabelContours(map, texts);
    canvas.Begin(Part::Ground);
}

void PaintMap(const GroundMap& map, const MapLanguage& language, const PatternBitmap& hatch,
              Canvas& canvas, std::int32_t width, std::int32_t height, const MapGivens* givens,
              const MapShows& shows) {
    if (canvas.Width() != width || canvas.Height() != height) {
        canvas.Resize(width, height);
    }
    MapSurface surface(canvas, &canvas);
    PaintMapFigures(map, language, hatch, surface, width, height, givens, shows);
}

}  // namespace korvalen
