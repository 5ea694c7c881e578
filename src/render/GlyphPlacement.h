#pragma once

#include <cmath>
#include <cstdint>

// Where a glyph of turned text lands, computed exactly as the desktop's text drawing does:
// the text's origin (x, y) on the surface, turned about it by the escapement (tenths of a
// degree, counter-clockwise on the screen), the glyph's pen position `advance` (in 64ths of
// a pixel) along the baseline `ascent` pixels below the origin. Positions are kept in 64ths
// of a pixel (cut towards zero); the glyph's bitmap is then placed at the position rounded
// down in x and to the nearest pixel (halves up) in y. Plain C++, shared by the build tool
// that renders the glyphs and by the canvas that stamps them.
namespace korvalen::glyphs {

struct PenPosition {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

// The sine and cosine of a turn of `degrees`, exact for the quarter turns.
struct Turn {
    double Sin = 0.0;
    double Cos = 1.0;
};

inline Turn TurnOf(double degrees) {
    constexpr double kRadiansPerDegree = 0.017453292519943295769;
    if (degrees == 0.0) {
        return {0.0, 1.0};
    }
    if (degrees == 90.0 || degrees == -270.0) {
        return {1.0, 0.0};
    }
    if (degrees == 270.0 || degrees == -90.0) {
        return {-1.0, 0.0};
    }
    if (degrees == 180.0) {
        return {0.0, -1.0};
    }
    const double radians = kRadiansPerDegree * degrees;
    return {std::sin(radians), std::cos(radians)};
}

inline std::int64_t ToSixtyFourths(double value) {
    return static_cast<std::int64_t>(value * 64.0);
}

inline std::int64_t FloorPixel(std::int64_t sixtyFourths) {
    return (sixtyFourths & ~std::int64_t{63}) / 64;
}

inline std::int64_t NearestPixel(std::int64_t sixtyFourths) {
    return ((sixtyFourths + 32) & ~std::int64_t{63}) / 64;
}

inline PenPosition PlaceGlyph(double x, double y, int escapement, std::int64_t advance,
                              int ascent) {
    // The screen's y points down, so a counter-clockwise turn is a negative angle.
    const Turn turn = TurnOf(-escapement / 10.0);
    // The origin moved to the baseline, then the glyph's pen position along it.
    const double baseX = x + (0.0 * turn.Cos + ascent * -turn.Sin);
    const double baseY = y + (ascent * turn.Cos + 0.0 * turn.Sin);
    const double along = static_cast<double>(advance) / 64.0;
    const double penX = turn.Cos * along + -turn.Sin * 0.0 + baseX;
    const double penY = turn.Sin * along + turn.Cos * 0.0 + baseY;
    return {FloorPixel(ToSixtyFourths(penX)), NearestPixel(ToSixtyFourths(penY))};
}

}  // namespace korvalen::glyphs
