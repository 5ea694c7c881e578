#pragma once

#include <cstddef>
#include <cstdint>

// The glyphs the canvas draws text with, generated at build time by korvalen-glyph-table
// from the faces the desktop resolves: per face (family, point size, weight) the characters
// with their advances and kerning, and per turn of the face (a strike) one bitmap a glyph.
namespace korvalen::glyphs {

struct KernPair {
    char32_t First;
    char32_t Second;
    std::int32_t Adjust;  // 64ths of a pixel added to the first's advance
};

// One bit a pixel, rows from the top, each row padded to whole bytes, the most significant
// bit leftmost. Left and Top place the bitmap relative to the glyph's rounded pen position.
struct GlyphBitmap {
    std::int16_t Left;
    std::int16_t Top;
    std::uint16_t Width;
    std::uint16_t Height;
    std::uint32_t Offset;  // into Table::Bits
};

struct Face {
    const char* Family;
    int PointSize;
    bool Bold;
    int Ascent;
    int Height;
    int FirstChar;  // into Table::Chars and Table::Advances
    int CharCount;
    int FirstKern;  // into Table::Kerns
    int KernCount;
    int Descent;
};

struct Strike {
    int FaceIndex;
    int Escapement;  // tenths of a degree
    int FirstGlyph;  // into Table::Glyphs, one a character of the face, in the face's order
};

struct Table {
    const char32_t* Chars;
    const std::int32_t* Advances;  // 64ths of a pixel
    const KernPair* Kerns;
    int KernTotal;
    const GlyphBitmap* Glyphs;
    const std::uint8_t* Bits;
    const Face* Faces;
    int FaceCount;
    const Strike* Strikes;
    int StrikeCount;
};

const Table& TheTable();

}  // namespace korvalen::glyphs
