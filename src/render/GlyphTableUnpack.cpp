// The glyph table unpacked from the form the build stores it in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/GlyphTable.h"
#include "render/Inflate.h"

namespace korvalen::glyphs {

namespace {

struct UnpackedTable {
    std::vector<GlyphBitmap> Glyphs;
    std::vector<std::uint8_t> Bits;
    Table Whole{};
};

// The glyphs' places and sizes, and the offset of each one's bits in the order they are
// stored; false when the stream does not hold them all.
bool PlaceGlyphs(const PackedTable& packed, std::span<const std::uint8_t> unpacked,
                 UnpackedTable& table) {
    const auto count = static_cast<std::size_t>(packed.GlyphCount);
    if (unpacked.size() < 4 * count) {
        return false;
    }
    table.Glyphs.resize(count);
    for (std::size_t g = 0; g < count; ++g) {
        GlyphBitmap& glyph = table.Glyphs[g];
        glyph.Left = static_cast<std::int16_t>(unpacked[g] - 128);
        glyph.Top = static_cast<std::int16_t>(unpacked[count + g] - 128);
        glyph.Width = unpacked[2 * count + g];
        glyph.Height = unpacked[3 * count + g];
    }
    std::size_t offset = 0;
    for (int f = 0; f < packed.FaceCount; ++f) {
        for (int c = 0; c < packed.Faces[f].CharCount; ++c) {
            for (int s = 0; s < packed.StrikeCount; ++s) {
                const Strike& strike = packed.Strikes[s];
                if (strike.FaceIndex != f) {
                    continue;
                }
                const auto g = static_cast<std::size_t>(strike.FirstGlyph + c);
                if (g >= count) {
                    return false;
                }
                GlyphBitmap& glyph = table.Glyphs[g];
                glyph.Offset = static_cast<std::uint32_t>(offset);
                offset += static_cast<std::size_t>((glyph.Width + 7) / 8) * glyph.Height;
            }
        }
    }
    if (offset != unpacked.size() - 4 * count) {
        return false;
    }
    table.Bits.assign(unpacked.begin() + static_cast<std::ptrdiff_t>(4 * count), unpacked.end());
    return true;
}

UnpackedTable Unpack(const PackedTable& packed) {
    UnpackedTable table;
    const std::optional<std::vector<std::uint8_t>> unpacked =
        Inflate({packed.Deflated, packed.DeflatedSize}, packed.UnpackedSize);
    if (!unpacked || !PlaceGlyphs(packed, *unpacked, table)) {
        table.Glyphs.clear();
        table.Bits.clear();
        return table;
    }
    table.Whole = Table{packed.Chars,        packed.Advances,   packed.Kerns, packed.KernTotal,
                        table.Glyphs.data(), table.Bits.data(), packed.Faces, packed.FaceCount,
                        packed.Strikes,      packed.StrikeCount};
    return table;
}

}  // namespace

const Table& TheTable() {
    static const UnpackedTable table = Unpack(ThePackedTable());
    return table.Whole;
}

}  // namespace korvalen::glyphs
