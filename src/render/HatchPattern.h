#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "geometry/PatternBitmap.h"
#include "render/Colors.h"

namespace korvalen {

// Reads a Windows BMP file with a 40-byte (or longer) information header, uncompressed, at
// 8 bits per pixel with a colour table or at 24 bits per pixel, rows bottom-up or top-down.
// The picture is widened to full colour (0x00RRGGBB). Anything else, and any file whose
// fields do not fit its size, gives nothing.
std::optional<PatternBitmap> DecodeBmp(std::span<const std::uint8_t> file);

// Visits the pixels column by column (X outer, Y inner): exactly white becomes WhiteColor,
// any other colour OtherColor.
void RecolorPattern(PatternBitmap& Bitmap, TColor OtherColor, TColor WhiteColor);

// The bed's hatch, the resource "RES1"/"Bitmap1", with grey RGB(220, 220, 220) lines on
// white; empty (a plain white brush, so the bed's faces show no hatch) when the resource is
// missing or not a readable BMP.
PatternBitmap LoadHatchPattern();

}  // namespace korvalen
