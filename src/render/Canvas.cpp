#include "render/Canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace korvalen {

namespace {

// Products of two 33-bit quantities (differences of 32-bit coordinates) need more than
// 64 bits; they are formed exactly in 128 bits.
__extension__ typedef __int128 Int128;

// The dotted pen covers one pixel and leaves the next, counted per pixel that the line
// covers along its major axis. The count starts afresh at every MoveTo and runs on over
// the following LineTo calls (and over a polygon's or rectangle's outline segments); pixels
// clipped away are counted too, so clipping never shifts the dots.
constexpr std::uint64_t kDotOnPixels = 1;
constexpr std::uint64_t kDotPeriod = 2;

constexpr std::uint32_t kOpaque = 0xff000000U;
constexpr std::uint32_t kRgbBits = 0x00ffffffU;

// Text sizes are given in points; the surface has 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
// Far beyond any label, and small enough for the glyph rasteriser.
constexpr std::int64_t kLargestFontPixels = 16384;

// What drawing does to a covered pixel: new = (old & Keep) ^ Flip. Overwriting keeps
// nothing and flips in the opaque source colour; NOT (source XOR destination) keeps the
// destination and flips the colour bits that are clear in the source (alpha stays 0xff).
struct PixelOp {
    std::uint32_t Keep = 0;
    std::uint32_t Flip = 0;
};

PixelOp OpFor(PenMode mode, std::uint32_t source) {
    if (mode == PenMode::pmNotXor) {
        return {0xffffffffU, ~source & kRgbBits};
    }
    return {0U, kOpaque | (source & kRgbBits)};
}

// Direct access to the surface's pixels. A null image has no pixels and draws nothing.
struct Raster {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;  // pixels from one row to the next
    std::int64_t Width = 0;
    std::int64_t Height = 0;

    std::uint32_t* Row(std::int64_t y) const {
        return Bits + static_cast<std::ptrdiff_t>(y) * Stride;
    }
};

Raster RasterOf(QImage& image) {
    if (image.isNull()) {
        return {};
    }
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4), image.width(), image.height()};
}

// Division rounding towards minus infinity; the divisor is positive.
Int128 FloorDiv(Int128 a, Int128 b) {
    Int128 q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

std::int64_t FloorDiv64(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

// The first i in [lo, hi) for which `holds` is true, or hi; `holds` must turn from false to
// true once along i.
template <typename Predicate>
std::int64_t FirstWhere(std::int64_t lo, std::int64_t hi, Predicate holds) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// One-pixel line from (x0, y0) towards (x1, y1), covering the start pixel and not the end.
//
// The line steps one pixel at a time along its major axis (x when |dx| >= |dy|, y
// otherwise). At major offset i its minor coordinate is the exact value k0 + i * dk / am
// rounded to the nearest pixel, halves going towards the larger coordinate:
//     minor(i) = k0 + floor((2 * i * dk + am) / (2 * am)).
// The rule names absolute coordinates only, so a line covers the same pixels in both
// directions apart from its two ends, and the same ends always give the same pixels.
//
// Only the pixels on the surface are visited: the major range is cut to the surface and the
// minor range found by bisection on the exact formula, then the walk starts with the exact
// error term there. Clipping therefore never moves a pixel and never walks off-surface.
// Returns the pixel count of the whole, unclipped line, by which a dotted pattern advances.
template <bool Dotted>
std::uint64_t WalkLine(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                       std::int64_t y1, PixelOp op, std::uint64_t phase) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t m0 = xMajor ? x0 : y0;
    const std::int64_t dm = xMajor ? dx : dy;
    const std::int64_t k0 = xMajor ? y0 : x0;
    const std::int64_t dk = xMajor ? dy : dx;
    const std::int64_t am = std::abs(dm);
    if (am == 0) {
        return 0;
    }
    const std::int64_t majorLimit = xMajor ? raster.Width : raster.Height;
    const std::int64_t minorLimit = xMajor ? raster.Height : raster.Width;
    const std::int64_t sm = dm > 0 ? 1 : -1;

    // Major offsets whose major coordinate lies on the surface.
    std::int64_t lo = 0;
    std::int64_t hi = am;
    if (sm > 0) {
        lo = std::max(lo, -m0);
        hi = std::min(hi, majorLimit - m0);
    } else {
        lo = std::max(lo, m0 - majorLimit + 1);
        hi = std::min(hi, m0 + 1);
    }
    if (lo >= hi) {
        return static_cast<std::uint64_t>(am);
    }

    const std::int64_t twoAm = 2 * am;
    const auto minorAt = [&](std::int64_t i) {
        return Int128{k0} + FloorDiv(Int128{2} * i * dk + am, Int128{twoAm});
    };
    // minor(i) is monotone: find the offsets whose minor coordinate lies on the surface.
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (dk >= 0) {
        first = FirstWhere(lo, hi, [&](std::int64_t i) { return minorAt(i) >= 0; });
        last = FirstWhere(first, hi, [&](std::int64_t i) { return minorAt(i) >= minorLimit; });
    } else {
        first = FirstWhere(lo, hi, [&](std::int64_t i) { return minorAt(i) < minorLimit; });
        last = FirstWhere(first, hi, [&](std::int64_t i) { return minorAt(i) < 0; });
    }
    if (first >= last) {
        return static_cast<std::uint64_t>(am);
    }

    const Int128 numerator = Int128{2} * first * dk + am;
    const Int128 quotient = FloorDiv(numerator, Int128{twoAm});
    std::int64_t rest = static_cast<std::int64_t>(numerator - quotient * twoAm);  // [0, 2am)
    const std::int64_t minor = k0 + static_cast<std::int64_t>(quotient);
    const std::int64_t major = m0 + sm * first;
    std::ptrdiff_t index = xMajor ? static_cast<std::ptrdiff_t>(minor) * raster.Stride + major
                                  : static_cast<std::ptrdiff_t>(major) * raster.Stride + minor;
    const std::ptrdiff_t majorStep = xMajor ? sm : sm * raster.Stride;
    const std::ptrdiff_t minorStep = xMajor ? raster.Stride : 1;
    const std::int64_t twoDk = 2 * dk;
    std::uint32_t* const bits = raster.Bits;
    for (std::int64_t i = first; i < last; ++i) {
        if (!Dotted || (phase + static_cast<std::uint64_t>(i)) % kDotPeriod < kDotOnPixels) {
            bits[index] = (bits[index] & op.Keep) ^ op.Flip;
        }
        index += majorStep;
        rest += twoDk;
        if (rest >= twoAm) {
            rest -= twoAm;
            index += minorStep;
        } else if (rest < 0) {
            rest += twoAm;
            index -= minorStep;
        }
    }
    return static_cast<std::uint64_t>(am);
}

// Draws one pen line and returns the dotted phase for the next line of the same figure.
std::uint64_t StrokeLine(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1, PixelOp op, PenStyle style, std::uint64_t phase) {
    const std::uint64_t covered = style == PenStyle::psDot
                                      ? WalkLine<true>(raster, x0, y0, x1, y1, op, phase)
                                      : WalkLine<false>(raster, x0, y0, x1, y1, op, phase);
    return (phase + covered % kDotPeriod) % kDotPeriod;
}

// The span loops work in blocks of eight pixels, which the compiler turns into vector
// instructions; the rest is done one by one.
constexpr std::ptrdiff_t kBlock = 8;

// The span loops are built twice on x86-64, for AVX2 and for the baseline, and the loader
// picks the one the processor runs; elsewhere they are built once.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define KORVALEN_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KORVALEN_WIDE_VECTORS
#endif

KORVALEN_WIDE_VECTORS
void ApplyToSpan(std::uint32_t* __restrict pixel, std::ptrdiff_t count, std::uint32_t keep,
                 std::uint32_t flip) {
    for (; count >= kBlock; count -= kBlock, pixel += kBlock) {
        for (std::ptrdiff_t k = 0; k < kBlock; ++k) {
            pixel[k] = (pixel[k] & keep) ^ flip;
        }
    }
    for (; count > 0; --count, ++pixel) {
        *pixel = (*pixel & keep) ^ flip;
    }
}

KORVALEN_WIDE_VECTORS
void ApplyToSpan(std::uint32_t* __restrict pixel, std::ptrdiff_t count, std::uint32_t keep,
                 const std::uint32_t* __restrict flip) {
    for (; count >= kBlock; count -= kBlock, pixel += kBlock, flip += kBlock) {
        for (std::ptrdiff_t k = 0; k < kBlock; ++k) {
            pixel[k] = (pixel[k] & keep) ^ flip[k];
        }
    }
    for (; count > 0; --count, ++pixel, ++flip) {
        *pixel = (*pixel & keep) ^ *flip;
    }
}

// The brush applied along the rows of a fill. A pattern is tiled from the surface's origin:
// pixel (x, y) takes pattern pixel (x mod width, y mod height). For speed the flip values of
// every pattern row are laid out once per figure over the columns the figure can reach.
class BrushFill {
  public:
    BrushFill(PenMode mode, TColor colour, const PatternBitmap* pattern, std::int64_t fromX,
              std::int64_t toX)
        : solid_(OpFor(mode, colour)), fromX_(fromX), toX_(std::max(fromX, toX)) {
        if (pattern == nullptr || pattern->Empty() || pattern->Width <= 0 || pattern->Height <= 0) {
            return;
        }
        patterned_ = true;
        patternHeight_ = pattern->Height;
        span_ = static_cast<std::size_t>(toX_ - fromX_);
        flips_.resize(span_ * static_cast<std::size_t>(patternHeight_));
        // The first pattern row is laid out column by column, stepping the pattern column
        // along (no division per pixel); the other rows follow the same columns.
        const int firstColumn = static_cast<int>(fromX_ % pattern->Width);
        for (int py = 0; py < patternHeight_; ++py) {
            std::uint32_t* const out = flips_.data() + static_cast<std::size_t>(py) * span_;
            int px = firstColumn;
            for (std::size_t i = 0; i < span_; ++i) {
                out[i] = OpFor(mode, pattern->At(px, py)).Flip;
                px = px + 1 == pattern->Width ? 0 : px + 1;
            }
        }
    }

    // True when filling cannot change any pixel (NOT XOR with plain white).
    bool ChangesNothing() const {
        return !patterned_ && solid_.Keep == 0xffffffffU && solid_.Flip == 0;
    }

    // Applies the brush to columns [from, to) of row y; the columns are cut to those reachable.
    void FillRow(const Raster& raster, std::int64_t y, std::int64_t from, std::int64_t to) const {
        from = std::max(from, fromX_);
        to = std::min(to, toX_);
        if (from >= to) {
            return;
        }
        std::uint32_t* const pixels = raster.Row(y) + from;
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(to - from);
        if (!patterned_) {
            ApplyToSpan(pixels, count, solid_.Keep, solid_.Flip);
            return;
        }
        ApplyToSpan(pixels, count, solid_.Keep,
                    flips_.data() + static_cast<std::size_t>(y % patternHeight_) * span_ +
                        static_cast<std::size_t>(from - fromX_));
    }

  private:
    PixelOp solid_;
    std::int64_t fromX_;
    std::int64_t toX_;
    bool patterned_ = false;
    int patternHeight_ = 0;
    std::size_t span_ = 0;
    std::vector<std::uint32_t> flips_;
};

// One non-horizontal polygon edge while the scanline passes it.
//
// Coordinates name pixels, as they do for lines: the point (x, y) is the centre of pixel
// (x, y), so a figure's outline runs through the pixels that sit on its edges. The fill
// covers pixel (x, y) when the point (x, y) is inside by the even-odd rule; a point exactly
// on an edge counts as inside on the figure's left and top edges and outside on its right
// and bottom edges, so figures that share an edge never both cover a pixel, and a
// rectangle's fill leaves out its right column and bottom row.
//
// Row y crosses the edge from (xa, ya) to (xb, yb), ya < yb, for ya <= y < yb, at
//     c = xa + (y - ya) (xb - xa) / D,  D = yb - ya,
// and a pixel counts this crossing when c <= x, that is from column
//     e = ceil(c) = xa + floor(((y - ya) (xb - xa) + D - 1) / D).
// The numerator grows by xb - xa per row; the edge keeps quotient and remainder.
struct ScanEdge {
    std::int64_t FirstRow = 0;  // first surface row crossed
    std::int64_t EndRow = 0;    // one past the last
    std::int64_t Column = 0;    // e of the current row
    std::int64_t Rest = 0;      // remainder, [0, D)
    std::int64_t D = 0;
    std::int64_t StepColumn = 0;
    std::int64_t StepRest = 0;  // [0, D)

    void NextRow() {
        Column += StepColumn;
        Rest += StepRest;
        if (Rest >= D) {
            Rest -= D;
            ++Column;
        }
    }
};

std::vector<ScanEdge> ScanEdgesOf(std::span<const TPoint> points, std::int64_t height) {
    std::vector<ScanEdge> edges;
    edges.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& p = points[i];
        const TPoint& q = points[(i + 1) % points.size()];
        if (p.Y == q.Y) {
            continue;  // a horizontal edge crosses no row
        }
        const TPoint& top = p.Y < q.Y ? p : q;
        const TPoint& bottom = p.Y < q.Y ? q : p;
        const std::int64_t ya = top.Y;
        const std::int64_t yb = bottom.Y;
        const std::int64_t xa = top.X;
        const std::int64_t run = std::int64_t{bottom.X} - xa;
        ScanEdge edge;
        edge.FirstRow = std::max<std::int64_t>(ya, 0);
        edge.EndRow = std::min(yb, height);
        if (edge.FirstRow >= edge.EndRow) {
            continue;
        }
        edge.D = yb - ya;
        const Int128 numerator = Int128{edge.FirstRow - ya} * run + edge.D - 1;
        const Int128 quotient = FloorDiv(numerator, Int128{edge.D});
        edge.Column = xa + static_cast<std::int64_t>(quotient);
        edge.Rest = static_cast<std::int64_t>(numerator - quotient * edge.D);
        edge.StepColumn = FloorDiv64(run, edge.D);
        edge.StepRest = run - edge.StepColumn * edge.D;
        edges.push_back(edge);
    }
    return edges;
}

// Even-odd scanline fill over the surface's rows; crossings are paired left to right.
void FillPolygon(const Raster& raster, std::span<const TPoint> points, const BrushFill& brush) {
    std::vector<ScanEdge> edges = ScanEdgesOf(points, raster.Height);
    if (edges.empty()) {
        return;
    }
    std::sort(edges.begin(), edges.end(),
              [](const ScanEdge& a, const ScanEdge& b) { return a.FirstRow < b.FirstRow; });
    std::vector<ScanEdge> active;
    std::vector<std::int64_t> crossings;
    std::size_t next = 0;
    std::int64_t y = edges.front().FirstRow;
    while (next < edges.size() || !active.empty()) {
        if (active.empty()) {
            y = edges[next].FirstRow;
        }
        while (next < edges.size() && edges[next].FirstRow == y) {
            active.push_back(edges[next++]);
        }
        crossings.clear();
        for (const ScanEdge& edge : active) {
            crossings.push_back(edge.Column);
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const std::int64_t from = std::clamp<std::int64_t>(crossings[i], 0, raster.Width);
            const std::int64_t to = std::clamp<std::int64_t>(crossings[i + 1], 0, raster.Width);
            brush.FillRow(raster, y, from, to);
        }
        ++y;
        for (std::size_t i = 0; i < active.size();) {
            if (active[i].EndRow == y) {
                active[i] = active.back();
                active.pop_back();
            } else {
                active[i].NextRow();
                ++i;
            }
        }
    }
}

int PixelSizeFor(int pointSize) {
    const std::int64_t pixels =
        std::llround(static_cast<double>(pointSize) * kPixelsPerInch / kPointsPerInch);
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kLargestFontPixels));
}

QColor OpaqueColor(TColor colour) {
    return QColor::fromRgb(kOpaque | (colour & kRgbBits));
}

}  // namespace

Canvas::Canvas() {
    // The platform's default dialog face; the look-alike fonts make it resolve by name.
    font_.Family = QStringLiteral("MS Sans Serif");
}

Canvas::Canvas(int width, int height) : Canvas() {
    Resize(width, height);
}

void Canvas::Resize(int width, int height) {
    // A surface without area (or one too large to allocate) is a null image and draws nothing.
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    if (!image_.isNull()) {
        image_.fill(kOpaque | clWhite);
    }
}

int Canvas::Width() const {
    return image_.width();
}

int Canvas::Height() const {
    return image_.height();
}

const QImage& Canvas::Image() const {
    return image_;
}

void Canvas::SetChangeCallback(std::function<void()> callback) {
    onChange_ = std::move(callback);
}

void Canvas::Changed() {
    if (onChange_) {
        onChange_();
    }
}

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

const FontDescription& Canvas::Font() const {
    return font_;
}

void Canvas::SetFont(const FontDescription& font) {
    font_ = font;
}

void Canvas::SetFontSize(int pointSize) {
    // A new size builds the font from its stored attributes, which carry no turn.
    font_.PointSize = pointSize;
    font_.Escapement = 0;
}

void Canvas::SetFontColor(TColor color) {
    font_.Color = color & kRgbBits;
}

QFont Canvas::BuildFont() const {
    QFont font(font_.Family);
    font.setPixelSize(PixelSizeFor(font_.PointSize));
    font.setBold(font_.Bold);
    // Pure colours only: the text must not blend into the picture's exclusive-or colours.
    // A bitmap face cannot be turned (its strikes come out misplaced and misshapen), so
    // turned text takes the nearest outline face instead, as a font mapper would.
    const bool turned = font_.Escapement % 3600 != 0;
    font.setStyleStrategy(turned ? QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline)
                                 : QFont::NoAntialias);
    return font;
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
    dotPhase_ = 0;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    const Raster raster = RasterOf(image_);
    dotPhase_ = StrokeLine(raster, penPos_.X, penPos_.Y, x, y, OpFor(penMode_, penColor_),
                           penStyle_, dotPhase_);
    penPos_ = {x, y};
    Changed();
}

TPoint Canvas::PenPos() const {
    return penPos_;
}

void Canvas::Polygon(std::span<const TPoint> points) {
    const Raster raster = RasterOf(image_);
    if (raster.Bits != nullptr && !points.empty()) {
        if (brushStyle_ != BrushStyle::bsClear) {
            const auto [minIt, maxIt] =
                std::minmax_element(points.begin(), points.end(),
                                    [](const TPoint& a, const TPoint& b) { return a.X < b.X; });
            // Every crossing of a row lies within the points' columns (the last one included).
            const BrushFill brush(
                penMode_, brushColor_, brushPattern_,
                std::clamp<std::int64_t>(minIt->X, 0, raster.Width),
                std::clamp<std::int64_t>(std::int64_t{maxIt->X} + 1, 0, raster.Width));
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
    Changed();
}

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const Raster raster = RasterOf(image_);
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);  // one past the outline's right column
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);  // one past the outline's bottom row
    if (raster.Bits != nullptr && left < right && top < bottom) {
        if (brushStyle_ != BrushStyle::bsClear) {
            const std::int64_t fromX = std::clamp<std::int64_t>(left + 1, 0, raster.Width);
            const std::int64_t toX = std::clamp<std::int64_t>(right - 1, 0, raster.Width);
            const BrushFill brush(penMode_, brushColor_, brushPattern_, fromX, toX);
            const std::int64_t fromY = std::clamp<std::int64_t>(top + 1, 0, raster.Height);
            const std::int64_t toY = std::clamp<std::int64_t>(bottom - 1, 0, raster.Height);
            if (!brush.ChangesNothing()) {
                for (std::int64_t y = fromY; y < toY; ++y) {
                    brush.FillRow(raster, y, fromX, toX);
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
    Changed();
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    if (!image_.isNull() && !text.isEmpty()) {
        const QFont font = BuildFont();
        const QFontMetrics metrics(font, &image_);
        const int boxWidth = metrics.horizontalAdvance(text);
        const int boxHeight = metrics.height();
        // However it is turned, the text stays within this distance of (x, y); text that
        // cannot reach the surface is skipped before any huge coordinate meets the painter.
        const double reach = std::hypot(static_cast<double>(boxWidth), boxHeight) + 2.0;
        const double px = x;
        const double py = y;
        if (px + reach >= 0.0 && px - reach <= image_.width() && py + reach >= 0.0 &&
            py - reach <= image_.height()) {
            QPainter painter(&image_);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.translate(px, py);
            // Escapement counts tenths of a degree counter-clockwise on the screen; with y
            // pointing down that is a negative turn for the painter.
            painter.rotate(-font_.Escapement / 10.0);
            if (brushStyle_ == BrushStyle::bsSolid) {
                painter.fillRect(QRectF(0.0, 0.0, boxWidth, boxHeight), OpaqueColor(brushColor_));
            }
            painter.setFont(font);
            painter.setPen(OpaqueColor(font_.Color));
            painter.drawText(QPointF(0.0, metrics.ascent()), text);
        }
    }
    Changed();
}

TColor Canvas::Pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return clWhite;
    }
    const auto* row = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    return row[x] & kRgbBits;
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
        auto* row = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
        row[x] = kOpaque | (color & kRgbBits);
    }
    Changed();
}

}  // namespace korvalen
