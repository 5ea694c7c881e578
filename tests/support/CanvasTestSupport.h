#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "render/Canvas.h"
#include "render/Colors.h"

namespace korvalen::canvastest {

inline constexpr std::int32_t kMin32 = INT32_MIN;
inline constexpr std::int32_t kMax32 = INT32_MAX;

// Colour of every pixel, row by row, for whole-picture comparisons.
inline std::vector<TColor> Snapshot(const Canvas& canvas) {
    std::vector<TColor> pixels;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            pixels.push_back(canvas.Pixel(x, y));
        }
    }
    return pixels;
}

inline int CountPixels(const Canvas& canvas, TColor colour) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            count += canvas.Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The bed's brick hatch with grey lines on white, built here independently of the resource.
inline PatternBitmap BrickHatch(TColor lines = clHatchGrey) {
    PatternBitmap hatch{8, 8, std::vector<std::uint32_t>(64, clWhite)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool line = y == 3 || y == 7 || (y < 3 && x == 2) || (y > 3 && x == 7);
            hatch.Set(x, y, line ? lines : clWhite);
        }
    }
    return hatch;
}

// A picture with something everywhere: bands of colours, so that exclusive-or drawing over
// it has to restore real content.
inline void PaintBusyBackground(Canvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const auto r = static_cast<std::uint8_t>(x * 7 + y);
            const auto g = static_cast<std::uint8_t>(y * 5);
            const auto b = static_cast<std::uint8_t>((x ^ y) * 3);
            canvas.SetPixel(x, y, RGB(r, g, b));
        }
    }
}

}  // namespace korvalen::canvastest
