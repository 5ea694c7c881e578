#include "render/RasterLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace korvalen::raster {

namespace {

// The first i in [lo, hi) for which `holds` is true, or hi; `holds` must turn from false to
// true once along i.
template <typename Predicate>
std::int64_t FirstWhere(std::int64_t lo, std::int64_t hi, Predicate holds) {
    // Offsets below lo are known to fail, and those from hi up to the original end are known to
    // hold, so the two meet at the answer. The original hi itself is never tested.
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

// The walk of StrokeLine; returns the pixel count of the whole, unclipped line.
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
    // Pixel indices fit the address width of any target (a 32-bit one too): the line is
    // clipped to the raster.
    std::ptrdiff_t index = xMajor ? static_cast<std::ptrdiff_t>(minor) * raster.Stride +
                                        static_cast<std::ptrdiff_t>(major) * raster.Step
                                  : static_cast<std::ptrdiff_t>(major) * raster.Stride +
                                        static_cast<std::ptrdiff_t>(minor) * raster.Step;
    const std::ptrdiff_t majorStep = xMajor ? static_cast<std::ptrdiff_t>(sm) * raster.Step
                                            : static_cast<std::ptrdiff_t>(sm) * raster.Stride;
    const std::ptrdiff_t minorStep = xMajor ? raster.Stride : raster.Step;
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

}  // namespace

std::uint64_t StrokeLine(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1, PixelOp op, PenStyle style, std::uint64_t phase) {
    const std::uint64_t covered = style == PenStyle::psDot
                                      ? WalkLine<true>(raster, x0, y0, x1, y1, op, phase)
                                      : WalkLine<false>(raster, x0, y0, x1, y1, op, phase);
    // Seven pixels from phase 1 give (1 + 1) % 2 = 0.
    return (phase + covered % kDotPeriod) % kDotPeriod;
}

}  // namespace korvalen::raster
