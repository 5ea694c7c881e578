#include "render/RasterFill.h"

#include <algorithm>

namespace korvalen::raster {

namespace {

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

// A keep of 0 overwrites the pixel with flip, and a keep of all ones XORs flip into it. A count of
// zero or less changes nothing.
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

// Here flip supplies one value per pixel, so it must hold at least count values and, being
// __restrict, must not overlap the pixels written.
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

// One non-horizontal polygon edge while the scanline passes it (see FillPolygon's rule).
struct ScanEdge {
    std::int64_t FirstRow = 0;  // first surface row crossed
    std::int64_t EndRow = 0;    // one past the last
    std::int64_t Column = 0;    // e of the current row
    std::int64_t Rest = 0;      // remainder, [0, D)
    std::int64_t D = 0;
    std::int64_t StepColumn = 0;
    std::int64_t StepRest = 0;  // [0, D)

    // Rest and StepRest are both below D, so their sum is below 2D and one carry is enough to
    // bring Rest back into range.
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
        // The modulo joins the last point to the first, closing the figure. A single point pairs
        // with itself and is dropped as horizontal.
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
        // Rows outside the surface are cut off here, and the starting column is computed directly
        // for the first row left, so no time goes on stepping through hidden rows.
        edge.FirstRow = std::max<std::int64_t>(ya, 0);
        edge.EndRow = std::min(yb, height);
        if (edge.FirstRow >= edge.EndRow) {
            continue;
        }
        edge.D = yb - ya;
        // Adding D - 1 turns the floor division into a ceiling, and 128 bits give the product of
        // two coordinate differences room. For an edge from (0, 0) to (5, 3), D is 3 and the
        // numerator is 2, giving column 0 and rest 2. The steps are 1 and 2, so the next rows
        // start at columns 2 and 4, the ceilings of 5/3 and 10/3.
        const Int128 numerator = Int128{edge.FirstRow - ya} * run + edge.D - 1;
        const Int128 quotient = FloorDiv(numerator, Int128{edge.D});
        edge.Column = xa + static_cast<std::int64_t>(quotient);
        edge.Rest = static_cast<std::int64_t>(numerator - quotient * edge.D);
        // Flooring keeps StepRest non-negative for edges that lean left: a run of -5 over 3 rows
        // gives a step of -2 with rest 1.
        edge.StepColumn = FloorDiv64(run, edge.D);
        edge.StepRest = run - edge.StepColumn * edge.D;
        edges.push_back(edge);
    }
    return edges;
}

}  // namespace

BrushFill::BrushFill(PenMode mode, TColor colour, const PatternBitmap* pattern, std::int64_t fromX,
                     std::int64_t toX, bool mirrored)
    : solid_(OpFor(mode, colour)), fromX_(fromX), toX_(std::max(fromX, toX)), mirrored_(mirrored) {
    if (pattern == nullptr || pattern->Empty() || pattern->Width <= 0 || pattern->Height <= 0) {
        return;
    }
    patterned_ = true;
    patternHeight_ = pattern->Height;
    span_ = static_cast<std::size_t>(toX_ - fromX_);
    flips_.resize(span_ * static_cast<std::size_t>(patternHeight_));
    // The first pattern row is laid out column by column, stepping the pattern column
    // along (no division per pixel); the other rows follow the same columns. For a mirrored
    // raster the columns lie in memory from the last to the first, and so do their flips.
    const int firstColumn = static_cast<int>(fromX_ % pattern->Width);
    for (int py = 0; py < patternHeight_; ++py) {
        std::uint32_t* const out = flips_.data() + static_cast<std::size_t>(py) * span_;
        int px = firstColumn;
        for (std::size_t i = 0; i < span_; ++i) {
            out[mirrored_ ? span_ - 1 - i : i] = OpFor(mode, pattern->At(px, py)).Flip;
            px = px + 1 == pattern->Width ? 0 : px + 1;
        }
    }
}

void BrushFill::FillRow(const Raster& raster, std::int64_t y, std::int64_t from,
                        std::int64_t to) const {
    from = std::max(from, fromX_);
    to = std::min(to, toX_);
    if (from >= to) {
        return;
    }
    // The span's pixels lie side by side in memory, from column `from` on, or for a mirrored
    // raster from column `to - 1` on.
    const bool mirrored = raster.Mirrored();
    std::uint32_t* const pixels = mirrored ? raster.Row(y) - (to - 1) : raster.Row(y) + from;
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(to - from);
    if (!patterned_) {
        ApplyToSpan(pixels, count, solid_.Keep, solid_.Flip);
        return;
    }
    const std::size_t first = static_cast<std::size_t>(mirrored_ ? toX_ - to : from - fromX_);
    ApplyToSpan(pixels, count, solid_.Keep,
                flips_.data() + static_cast<std::size_t>(y % patternHeight_) * span_ + first);
}

void FillPolygon(const Raster& raster, std::span<const TPoint> points, const BrushFill& brush) {
    std::vector<ScanEdge> edges = ScanEdgesOf(points, raster.Height);
    if (edges.empty()) {
        return;
    }
    // Sorted by first row, the waiting edges can be taken in order with the single index next.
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
        // Edges may cross one another and the active list has no fixed order, so the crossings are
        // sorted anew for each row.
        std::sort(crossings.begin(), crossings.end());
        // Each edge leaves out its bottom row, so a vertex where the outline continues downwards
        // counts once, and a closed figure gives an even number of crossings.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pair wholly to one side of the surface is clamped to equal ends, which FillRow
            // skips.
            const std::int64_t from = std::clamp<std::int64_t>(crossings[i], 0, raster.Width);
            const std::int64_t to = std::clamp<std::int64_t>(crossings[i + 1], 0, raster.Width);
            brush.FillRow(raster, y, from, to);
        }
        ++y;
        // Finished edges leave before the others step to the new row. The last edge fills the gap,
        // and i stays put so that this edge is examined too.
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

}  // namespace korvalen::raster
