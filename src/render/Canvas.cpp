#include "render/Canvas.h"

#include <algorithm>
#include <cstddef>

#include "geometry/Numeric.h"
#include "render/RasterFill.h"
#include "render/RasterLine.h"
#include "render/RasterOps.h"

namespace korvalen {

using raster::BrushFill;
using raster::FillPolygon;
using raster::kOpaque;
using raster::kRgbBits;
using raster::OpFor;
using raster::PixelOp;
using raster::Raster;
using raster::RasterOf;
using raster::StrokeLine;

Canvas::Canvas() = default;

Canvas::Canvas(int width, int height) : Canvas() {
    Resize(width, height);
}

void Canvas::Resize(int width, int height) {
    ++drawings_;
    lastOverwrite_.reset();
    freshPixel_.reset();
    touchedSinceOverwrite_.Clear();
    dirty_.Clear();
    // A surface without area has no pixels and draws nothing.
    if (width <= 0 || height <= 0) {
        width_ = 0;
        height_ = 0;
        pixels_ = {};
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   kOpaque | clWhite);
    freshPixel_ = kOpaque | clWhite;
    dirty_.Add({0, 0, width, height});
}

std::vector<std::uint32_t> Canvas::TakePixels() {
    std::vector<std::uint32_t> taken = std::move(pixels_);
    Resize(0, 0);
    return taken;
}

void Canvas::ReuseMemory(std::vector<std::uint32_t> memory) {
    if (pixels_.empty()) {
        pixels_ = std::move(memory);
        pixels_.clear();
    }
}

int Canvas::Width() const {
    return width_;
}

int Canvas::Height() const {
    return height_;
}

// data() of an empty vector need not be null, hence the test. Fetch the pointer again after
// Resize, which may reallocate.
const std::uint32_t* Canvas::Pixels() const {
    return pixels_.empty() ? nullptr : pixels_.data();
}

void Canvas::SetChangeCallback(std::function<void()> callback) {
    onChange_ = std::move(callback);
}

void Canvas::SetMirrored(bool mirrored) {
    mirrored_ = mirrored;
}

// touchedSinceOverwrite_ stays as it is: collecting the changes does not undo them, so the next
// overwrite still has to repaint there.
SurfaceRegion Canvas::TakeDirtyRegion() {
    SurfaceRegion dirty;
    std::swap(dirty, dirty_);
    return dirty;
}

// Takes half-open edges in 64 bits, so callers can add 1 to the largest 32-bit coordinate; after
// clipping the result fits in 32 bits. On a 100 x 80 surface (-5, 10, 20, 90) gives X 0, Y 10,
// width 20, height 70. Edges that leave nothing give a default rectangle.
SurfaceRect Canvas::ClippedBounds(std::int64_t left, std::int64_t top, std::int64_t right,
                                  std::int64_t bottom) const {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, width_);
    bottom = std::min<std::int64_t>(bottom, height_);
    if (left >= right || top >= bottom) {
        return {};
    }
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
}

SurfaceRect Canvas::FigureBounds(std::int64_t left, std::int64_t top, std::int64_t right,
                                 std::int64_t bottom) const {
    if (mirrored_) {
        // Columns [left, right) of the mirror are columns [width - right, width - left).
        const std::int64_t mirroredLeft = std::int64_t{width_} - right;
        right = std::int64_t{width_} - left;
        left = mirroredLeft;
    }
    return ClippedBounds(left, top, right, bottom);
}

// The region may be larger than what was drawn, which costs some extra filling. It must not be
// smaller, or old figures would show through after an identical overwrite.
void Canvas::Touch(const SurfaceRect& touched) {
    // A few rectangles keep strips along the surface's edges apart from the figures; many
    // become the one rectangle around them.
    constexpr std::size_t kMostTouched = 8;
    touchedSinceOverwrite_.Add(touched);
    touchedSinceOverwrite_.LimitTo(kMostTouched);
}

void Canvas::Changed(const SurfaceRect& touched) {
    ++drawings_;
    dirty_.Add(touched);
    Touch(touched);
    if (onChange_) {
        onChange_();
    }
}

// Masking here lets Overwrite compare colours directly: bits outside kRgbBits cannot make two
// equal pens look different.
void Canvas::SetPenColor(TColor color) {
    penColor_ = color & kRgbBits;
}

void Canvas::SetPenStyle(PenStyle style) {
    penStyle_ = style;
}

void Canvas::SetPenMode(PenMode mode) {
    penMode_ = mode;
}

TColor Canvas::PenColor() const {
    return penColor_;
}

PenStyle Canvas::PenStyleValue() const {
    return penStyle_;
}

PenMode Canvas::PenModeValue() const {
    return penMode_;
}

// Colour and clear style cancel each other, so the later call wins: red then bsClear leaves a
// clear white brush, bsClear then red leaves a solid red one.
void Canvas::SetBrushColor(TColor color) {
    brushPattern_ = nullptr;
    brushColor_ = color & kRgbBits;
    if (brushStyle_ == BrushStyle::bsClear) {
        brushStyle_ = BrushStyle::bsSolid;
    }
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushPattern_ = nullptr;
    brushStyle_ = style;
    if (style == BrushStyle::bsClear) {
        brushColor_ = clWhite;
    }
}

// The pointer is kept without ownership, so the bitmap must outlive its use as the brush. Null
// gives a plain solid white brush.
void Canvas::SetBrushPattern(const PatternBitmap* pattern) {
    brushPattern_ = pattern;
    brushColor_ = clWhite;
    brushStyle_ = BrushStyle::bsSolid;
}

TColor Canvas::BrushColor() const {
    return brushColor_;
}

BrushStyle Canvas::BrushStyleValue() const {
    return brushStyle_;
}

const PatternBitmap* Canvas::BrushPattern() const {
    return brushPattern_;
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
    dotPhase_ = 0;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    const Raster raster =
        RasterOf(pixels_.empty() ? nullptr : pixels_.data(), width_, height_, mirrored_);
    dotPhase_ = StrokeLine(raster, penPos_.X, penPos_.Y, x, y, OpFor(penMode_, penColor_),
                           penStyle_, dotPhase_);
    const TPoint from = penPos_;
    penPos_ = {x, y};
    // A line from a point to itself draws nothing.
    Changed(from == penPos_ ? SurfaceRect{}
                            : FigureBounds(std::min(from.X, x), std::min(from.Y, y),
                                           std::int64_t{std::max(from.X, x)} + 1,
                                           std::int64_t{std::max(from.Y, y)} + 1));
}

TPoint Canvas::PenPos() const {
    return penPos_;
}

void Canvas::Polygon(std::span<const TPoint> points) {
    const Raster raster =
        RasterOf(pixels_.empty() ? nullptr : pixels_.data(), width_, height_, mirrored_);
    if (raster.Bits != nullptr && !points.empty()) {
        if (brushStyle_ != BrushStyle::bsClear) {
            const auto [minIt, maxIt] =
                std::minmax_element(points.begin(), points.end(),
                                    [](const TPoint& a, const TPoint& b) { return a.X < b.X; });
            // Every crossing of a row lies within the points' columns (the last one included).
            const BrushFill brush(
                penMode_, brushColor_, brushPattern_,
                std::clamp<std::int64_t>(minIt->X, 0, raster.Width),
                std::clamp<std::int64_t>(std::int64_t{maxIt->X} + 1, 0, raster.Width), mirrored_);
            if (!brush.ChangesNothing()) {
                FillPolygon(raster, points, brush);
            }
        }
        const PixelOp pen = OpFor(penMode_, penColor_);
        std::uint64_t phase = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint& from = points[i];
            const TPoint& to = points[(i + 1) % points.size()];
            phase = StrokeLine(raster, from.X, from.Y, to.X, to.Y, pen, penStyle_, phase);
        }
    }
    // A figure whose points all coincide has neither area nor outline and draws nothing
    // (such as a face that the bed does not reach).
    SurfaceRect touched;
    const bool coincide = std::all_of(points.begin(), points.end(),
                                      [&](const TPoint& p) { return p == points.front(); });
    if (!coincide) {
        const auto [left, right] =
            std::minmax_element(points.begin(), points.end(),
                                [](const TPoint& a, const TPoint& b) { return a.X < b.X; });
        const auto [top, bottom] =
            std::minmax_element(points.begin(), points.end(),
                                [](const TPoint& a, const TPoint& b) { return a.Y < b.Y; });
        touched =
            FigureBounds(left->X, top->Y, std::int64_t{right->X} + 1, std::int64_t{bottom->Y} + 1);
    }
    Changed(touched);
}

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (mirrored_) {
        // A rectangle's mirror image is the rectangle between the mirrored outline columns
        // (only a dotted outline's start and a pattern's phase would tell them apart).
        mirrored_ = false;
        Rectangle(SatSub(width_, x2), y1, SatSub(width_, x1), y2);
        mirrored_ = true;
        return;
    }
    const Raster raster = RasterOf(pixels_.empty() ? nullptr : pixels_.data(), width_, height_);
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);  // one past the outline's right column
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);  // one past the outline's bottom row
    const SurfaceRect touched = ClippedBounds(left, top, right, bottom);
    // In pmCopy with a solid pen and a solid colour brush, every pixel of the rectangle gets
    // a value that depends on the corners, the pen and the brush only. Where nothing has been
    // drawn since an identical overwrite, the pixels hold those values already, so only the
    // part drawn into since is written (the outline, a few lines, is drawn whole).
    const bool overwrites = penMode_ == PenMode::pmCopy && penStyle_ == PenStyle::psSolid &&
                            brushStyle_ == BrushStyle::bsSolid && brushPattern_ == nullptr &&
                            !touched.Empty();
    const Overwrite overwrite{x1, y1, x2, y2, penColor_, brushColor_};
    // Likewise the first overwrite of a new surface with its own colour: only the part drawn
    // into since it was made is filled, the outline is drawn whole.
    const bool sameAsBefore = overwrites && lastOverwrite_ == overwrite;
    const bool fillsLikeNew = overwrites && freshPixel_ == OpFor(PenMode::pmCopy, brushColor_).Flip;
    SurfaceRegion changing;
    if (sameAsBefore || fillsLikeNew) {
        changing = touchedSinceOverwrite_.Within(touched);
    } else {
        changing.Add(touched);
    }
    const bool outline = !changing.Empty() || fillsLikeNew;
    if (raster.Bits != nullptr && outline) {
        if (brushStyle_ != BrushStyle::bsClear) {
            for (const SurfaceRect& part : changing.Rects()) {
                const std::int64_t fromX = std::max<std::int64_t>(left + 1, part.X);
                const std::int64_t toX = std::min<std::int64_t>(right - 1, part.Right());
                const BrushFill brush(penMode_, brushColor_, brushPattern_, fromX, toX);
                const std::int64_t fromY = std::max<std::int64_t>(top + 1, part.Y);
                const std::int64_t toY = std::min<std::int64_t>(bottom - 1, part.Bottom());
                if (!brush.ChangesNothing()) {
                    for (std::int64_t y = fromY; y < toY; ++y) {
                        brush.FillRow(raster, y, fromX, toX);
                    }
                }
            }
        }
        const PixelOp pen = OpFor(penMode_, penColor_);
        const std::int64_t lastX = right - 1;
        const std::int64_t lastY = bottom - 1;
        if (lastX == left) {
            StrokeLine(raster, left, top, left, bottom, pen, penStyle_, 0);
        } else if (lastY == top) {
            StrokeLine(raster, left, top, right, top, pen, penStyle_, 0);
        } else {
            std::uint64_t phase = StrokeLine(raster, left, top, lastX, top, pen, penStyle_, 0);
            phase = StrokeLine(raster, lastX, top, lastX, lastY, pen, penStyle_, phase);
            phase = StrokeLine(raster, lastX, lastY, left, lastY, pen, penStyle_, phase);
            StrokeLine(raster, left, lastY, left, top, pen, penStyle_, phase);
        }
    }
    if (!overwrites) {
        Changed(touched);
        return;
    }
    if (sameAsBefore) {
        dirty_.Add(changing.BoundingRect());
    } else {
        dirty_.Add(touched);
    }
    lastOverwrite_ = overwrite;
    freshPixel_.reset();
    // The rectangle's pixels are known again; what was drawn outside it stays drawn into.
    touchedSinceOverwrite_.Subtract(touched);
    if (onChange_) {
        onChange_();
    }
}

Canvas::SavedPixels Canvas::Save(const SurfaceRect& rect) const {
    SavedPixels saved;
    const std::int32_t left = std::max(rect.X, 0);
    const std::int32_t top = std::max(rect.Y, 0);
    const std::int32_t right = std::min(rect.Right(), width_);
    const std::int32_t bottom = std::min(rect.Bottom(), height_);
    if (right <= left || bottom <= top) {
        return saved;
    }
    saved.Rect = {left, top, right - left, bottom - top};
    saved.Pixels.reserve(static_cast<std::size_t>(saved.Rect.Width) *
                         static_cast<std::size_t>(saved.Rect.Height));
    for (std::int32_t y = top; y < bottom; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        saved.Pixels.insert(saved.Pixels.end(), row + left, row + right);
    }
    return saved;
}

void Canvas::Restore(const SavedPixels& saved) {
    const SurfaceRect& r = saved.Rect;
    if (r.Empty() || r.Right() > width_ || r.Bottom() > height_ ||
        saved.Pixels.size() !=
            static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height)) {
        return;
    }
    for (std::int32_t y = 0; y < r.Height; ++y) {
        std::copy_n(saved.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * r.Width, r.Width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(r.Y + y) * width_ + r.X);
    }
    Changed(r);
}

SurfaceRect Canvas::TextBox(std::int32_t x, std::int32_t y, std::string_view text) const {
    // StampText fills its box 2 pixels out on the top and left and 3 on the right and bottom.
    constexpr std::int32_t kMargin = 3;
    const TPoint extent = TextExtent(text);
    const std::int32_t left = mirrored_ ? width_ - x - extent.X : x;
    return {left - kMargin, y - kMargin, extent.X + 2 * kMargin, extent.Y + 2 * kMargin};
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    if (!mirrored_) {
        StampText(x, y, text);
        return;
    }
    // The text's box, from (x, y) along its baseline turned by the escapement, goes where the
    // mirror puts it; the text itself reads as ever, from the box's other end, turned the
    // other way. In the surface's columns the mirror takes x to width - x.
    const FontDescription font = font_;
    const Extended advance = TextExtent(text).X;
    const Extended radians = static_cast<Extended>(font.Escapement) / 10.0L * Pi / 180.0L;
    const std::int32_t mirroredX =
        RoundToInt(static_cast<Extended>(width_) - x - advance * cosl(radians));
    const std::int32_t mirroredY = RoundToInt(static_cast<Extended>(y) - advance * sinl(radians));
    FontDescription turned = font;
    turned.Escapement = -font.Escapement;
    font_ = turned;
    StampText(mirroredX, mirroredY, text);
    font_ = font;
}

TColor Canvas::Pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return clWhite;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] &
           kRgbBits;
}

// Ignores pen and pen mode. A position outside the surface writes nothing but still triggers the
// callback, with an empty rectangle.
void Canvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = kOpaque | (color & kRgbBits);
    }
    Changed(ClippedBounds(x, y, std::int64_t{x} + 1, std::int64_t{y} + 1));
}

}  // namespace korvalen
