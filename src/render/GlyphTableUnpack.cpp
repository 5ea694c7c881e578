// The glyph table's bitmaps unpacked from the form the build stores them in, a face at a time
// as text first needs it: upright text needs only its small faces, and the many turns of the
// labels' face wait until a label is drawn. A face the table keeps apart (the page's turned
// face) is unpacked from the stream given for it, once it has been given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "render/GlyphTable.h"
#include "render/Inflate.h"

namespace korvalen::glyphs {

namespace {

// The streams of the faces kept apart, as they are given; each is given once and kept for
// the program's life, as the table's own data is.
struct ApartStreams {
    std::mutex Lock;
    std::vector<std::vector<std::uint8_t>> Streams;
};

ApartStreams& Apart() {
    static ApartStreams apart;
    return apart;
}

// The face's deflated stream: the table's, or the one given for a face kept apart (empty
// until it is).
std::span<const std::uint8_t> StreamOf(const Table& table, int face) {
    const PackedGlyphs& packed = table.Glyphs[face];
    if (packed.Deflated != nullptr) {
        return {packed.Deflated, packed.DeflatedSize};
    }
    ApartStreams& apart = Apart();
    const std::lock_guard lock(apart.Lock);
    const auto at = static_cast<std::size_t>(face);
    return at < apart.Streams.size() ? std::span<const std::uint8_t>(apart.Streams[at])
                                     : std::span<const std::uint8_t>();
}

}  // namespace

FaceGlyphs::FaceGlyphs(const Table& table, int face) {
    if (face < 0 || face >= table.FaceCount) {
        return;
    }
    const PackedGlyphs& packed = table.Glyphs[face];
    const std::span<const std::uint8_t> stream = StreamOf(table, face);
    if (stream.empty()) {
        return;
    }
    std::optional<std::vector<std::uint8_t>> unpacked = Inflate(stream, packed.UnpackedSize);
    const auto count = static_cast<std::size_t>(packed.GlyphCount);
    if (!unpacked || unpacked->size() < 4 * count) {
        return;
    }
    const std::vector<std::uint8_t>& bytes = *unpacked;
    std::vector<GlyphBitmap> glyphs(count);
    for (std::size_t g = 0; g < count; ++g) {
        glyphs[g].Left = static_cast<std::int16_t>(bytes[g] - 128);
        glyphs[g].Top = static_cast<std::int16_t>(bytes[count + g] - 128);
        glyphs[g].Width = bytes[2 * count + g];
        glyphs[g].Height = bytes[3 * count + g];
    }
    // The bits are stored character by character, each character's strikes in turn.
    std::vector<int> firstGlyphs;
    for (int s = 0; s < table.StrikeCount; ++s) {
        if (table.Strikes[s].FaceIndex == face) {
            firstGlyphs.push_back(table.Strikes[s].FirstGlyph - packed.FirstGlyph);
        }
    }
    std::size_t offset = 0;
    for (int c = 0; c < table.Faces[face].CharCount; ++c) {
        for (const int first : firstGlyphs) {
            const auto g = static_cast<std::size_t>(first + c);
            if (g >= count) {
                return;
            }
            glyphs[g].Offset = static_cast<std::uint32_t>(offset);
            offset += static_cast<std::size_t>((glyphs[g].Width + 7) / 8) * glyphs[g].Height;
        }
    }
    if (offset != bytes.size() - 4 * count) {
        return;
    }
    firstGlyph_ = packed.FirstGlyph;
    glyphs_ = std::move(glyphs);
    // The bits stay where they were unpacked, after the boxes.
    bitsStart_ = 4 * count;
    bits_ = std::move(*unpacked);
}

const GlyphBitmap& FaceGlyphs::Glyph(int number) const {
    static const GlyphBitmap none{0, 0, 0, 0, 0};
    const auto at = static_cast<std::size_t>(number - firstGlyph_);
    return number >= firstGlyph_ && at < glyphs_.size() ? glyphs_[at] : none;
}

const std::uint8_t* FaceGlyphs::Bits(const GlyphBitmap& glyph) const {
    return bits_.data() + bitsStart_ + glyph.Offset;
}

const FaceGlyphs& GlyphsOfFace(int face) {
    struct Slot {
        std::once_flag Once;
        std::optional<FaceGlyphs> Glyphs;
    };
    const Table& table = TheTable();
    static const std::unique_ptr<Slot[]> slots =
        std::make_unique<Slot[]>(static_cast<std::size_t>(table.FaceCount));
    static const FaceGlyphs none(table, -1);
    if (face < 0 || face >= table.FaceCount) {
        return none;
    }
    // A face kept apart waits for its stream, unpacked on the first use after it is given.
    if (StreamOf(table, face).empty()) {
        return none;
    }
    Slot& slot = slots[static_cast<std::size_t>(face)];
    std::call_once(slot.Once, [&] { slot.Glyphs.emplace(table, face); });
    return *slot.Glyphs;
}

bool GiveApartGlyphs(int face, std::vector<std::uint8_t> deflated) {
    const Table& table = TheTable();
    if (face < 0 || face >= table.FaceCount || table.Glyphs[face].Deflated != nullptr ||
        deflated.size() != table.Glyphs[face].DeflatedSize || !StreamOf(table, face).empty()) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> check =
        Inflate(deflated, table.Glyphs[face].UnpackedSize);
    if (!check) {
        return false;
    }
    ApartStreams& apart = Apart();
    const std::lock_guard lock(apart.Lock);
    const auto at = static_cast<std::size_t>(face);
    if (apart.Streams.size() <= at) {
        apart.Streams.resize(at + 1);
    }
    apart.Streams[at] = std::move(deflated);
    return true;
}

}  // namespace korvalen::glyphs
