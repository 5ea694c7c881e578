#pragma once

#include <cstdint>
#include <vector>

namespace korvalen {

// A small grid of 24-bit colours (0x00RRGGBB), row 0 at the top; used for the brush
// pattern that fills the bed's faces. Empty until loaded.
struct PatternBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // Width * Height entries, row by row

    bool Empty() const { return Pixels.empty(); }
    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
    void Set(int x, int y, std::uint32_t colour) {
        Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
               static_cast<std::size_t>(x)] = colour;
    }

    friend bool operator==(const PatternBitmap&, const PatternBitmap&) = default;
};

}  // namespace korvalen
