#pragma once

#include <cstdint>

namespace korvalen {

// A 24-bit colour as 0x00RRGGBB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (static_cast<TColor>(r) << 16) | (static_cast<TColor>(g) << 8) | b;
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clPaleGreen = RGB(232, 255, 232);  // fill of the ground surface
inline constexpr TColor clHatchGrey = RGB(220, 220, 220);  // lines of the bed's hatch
inline constexpr TColor clFuchsia = RGB(255, 0, 255);      // a prediction's markers
inline constexpr TColor clCoverGrey = RGB(240, 240, 240);  // what covers a prediction's answer

}  // namespace korvalen
