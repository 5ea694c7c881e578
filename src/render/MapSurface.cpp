#include "render/MapSurface.h"

#include <algorithm>

namespace korvalen {

namespace {

// The pixels a figure through these points may cover: the points' bounding box, the last
// column and row included.
SurfaceRect BoxAround(std::span<const TPoint> points) {
    if (points.empty()) {
        return {};
    }
    std::int32_t left = points.front().X;
    std::int32_t right = left;
    std::int32_t top = points.front().Y;
    std::int32_t bottom = top;
    for (const TPoint& p : points) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

MapSurface::MapSurface(Canvas& measure, Canvas* target, TPoint origin, Extents* extents)
    : measure_(measure), target_(target), origin_(origin), extents_(extents) {
    measure_.SetMirrored(false);
}

bool MapSurface::Note(const SurfaceRect& box) {
    if (part_ == Part::Bed) {
        bed_.push_back(box);
    } else if (part_ == Part::ContourLabel) {
        labels_.push_back(box);
    }
    return target_ != nullptr &&
           !Intersected(box, {origin_.X, origin_.Y, target_->Width(), target_->Height()}).Empty();
}

void MapSurface::Clear(std::int32_t width, std::int32_t height) {
    if (target_ == nullptr) {
        return;
    }
    target_->SetMirrored(false);
    target_->SetPenMode(PenMode::pmCopy);
    target_->SetPenStyle(PenStyle::psSolid);
    target_->SetPenColor(clWhite);
    target_->SetBrushColor(clWhite);
    target_->Rectangle(-origin_.X, -origin_.Y, width - origin_.X, height - origin_.Y);
}

void MapSurface::Line(TPoint from, TPoint to, TColor color) {
    const TPoint ends[] = {from, to};
    if (!Note(BoxAround(ends))) {
        return;
    }
    const TPoint a = Moved(from);
    const TPoint b = Moved(to);
    target_->SetPenColor(color);
    target_->MoveTo(a.X, a.Y);
    target_->LineTo(b.X, b.Y);
    // The pen leaves a line's last pixel out; the map's lines end where they are meant to.
    target_->SetPixel(b.X, b.Y, color);
}

void MapSurface::Polygon(std::span<const TPoint> points, const PatternBitmap* pattern) {
    if (!Note(BoxAround(points))) {
        return;
    }
    if (pattern != nullptr) {
        target_->SetPenColor(clHatchGrey);
        target_->SetBrushPattern(pattern);
    } else {
        target_->SetBrushStyle(BrushStyle::bsClear);
        target_->SetPenColor(clBlack);
    }
    moved_.clear();
    for (const TPoint& p : points) {
        moved_.push_back(Moved(p));
    }
    target_->Polygon(moved_);
}

void MapSurface::SetFont(const FontDescription& font) {
    measure_.SetFont(font);
    measure_.SetBrushStyle(BrushStyle::bsClear);
    if (target_ != nullptr) {
        target_->SetFont(font);
        target_->SetBrushStyle(BrushStyle::bsClear);
    }
}

void MapSurface::SetFontColor(TColor color) {
    if (target_ != nullptr) {
        target_->SetFontColor(color);
    }
}

TPoint MapSurface::TextExtent(std::string_view text) const {
    // A surface without area measures nothing, which is not kept.
    if (extents_ == nullptr || measure_.Width() == 0 || measure_.Height() == 0) {
        return measure_.TextExtent(text);
    }
    const std::string key(text);
    if (const auto found = extents_->find(key); found != extents_->end()) {
        return found->second;
    }
    return extents_->emplace(key, measure_.TextExtent(text)).first->second;
}

void MapSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    // The text's box (the canvas's TextBox: 3 pixels out on every side) with a further margin
    // that grows with the glyphs' pixels, for any overhang.
    const std::int32_t margin = 3 + 3 * std::max(1, measure_.Font().Magnification);
    const TPoint extent = TextExtent(text);
    if (Note({x - margin, y - margin, extent.X + 2 * margin, extent.Y + 2 * margin})) {
        const TPoint at = Moved({x, y});
        target_->TextOut(at.X, at.Y, text);
    }
}

}  // namespace korvalen
