#pragma once

// The raster beneath the canvas: direct access to the surface's 32-bit pixels and the rule
// by which a figure changes a pixel. Shared by the line, fill and canvas code only.

#include <cstddef>
#include <cstdint>

#include "render/Canvas.h"

namespace korvalen::raster {

// Products of two 33-bit quantities (differences of 32-bit coordinates) need more than
// 64 bits; they are formed exactly in 128 bits.
__extension__ typedef __int128 Int128;

constexpr std::uint32_t kOpaque = 0xff000000U;
constexpr std::uint32_t kRgbBits = 0x00ffffffU;

// What drawing does to a covered pixel: new = (old & Keep) ^ Flip. Overwriting keeps
// nothing and flips in the opaque source colour; NOT (source XOR destination) keeps the
// destination and flips the colour bits that are clear in the source (alpha stays 0xff).
struct PixelOp {
    std::uint32_t Keep = 0;
    std::uint32_t Flip = 0;
};

inline PixelOp OpFor(PenMode mode, std::uint32_t source) {
    if (mode == PenMode::pmNotXor) {
        return {0xffffffffU, ~source & kRgbBits};
    }
    return {0U, kOpaque | (source & kRgbBits)};
}

// Direct access to the surface's pixels. A null image has no pixels and draws nothing.
//
// A mirrored raster is the surface seen in a mirror held at its vertical middle: column x
// of the raster is column Width - 1 - x of the surface. Figures drawn into it are the exact
// mirror images of the same figures drawn into the plain surface, pixel for pixel, since
// every rule of the line walk and the fill is applied to the raster's own columns.
struct Raster {
    std::uint32_t* Bits = nullptr;  // column 0 of row 0
    std::ptrdiff_t Stride = 0;      // pixels from one row to the next
    std::ptrdiff_t Step = 1;        // from one column to the next: -1 when mirrored
    std::int64_t Width = 0;
    std::int64_t Height = 0;

    std::uint32_t* Row(std::int64_t y) const {
        return Bits + static_cast<std::ptrdiff_t>(y) * Stride;
    }
    bool Mirrored() const { return Step < 0; }
};

inline Raster RasterOf(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
                       bool mirrored = false) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    if (mirrored) {
        return {pixels + (width - 1), width, -1, width, height};
    }
    return {pixels, width, 1, width, height};
}

// Division rounding towards minus infinity; the divisor is positive.
inline Int128 FloorDiv(Int128 a, Int128 b) {
    Int128 q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

inline std::int64_t FloorDiv64(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

}  // namespace korvalen::raster
