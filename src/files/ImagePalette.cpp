#include "files/ImagePalette.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace korvalen {

namespace {

// The colours met so far and their palette entries: a small open-addressing table, since a
// drawing repeats a handful of colours over and over.
class PaletteIndex {
  public:
    // The entry of `colour`, added when new; nothing once a 257th colour turns up.
    std::optional<std::uint8_t> IndexOf(QRgb colour) {
        std::size_t slot = Hash(colour);
        while (used_[slot]) {
            if (keys_[slot] == colour) {
                return values_[slot];
            }
            slot = (slot + 1) % kSlots;
        }
        if (colours_.size() == 256) {
            return std::nullopt;
        }
        used_[slot] = true;
        keys_[slot] = colour;
        values_[slot] = static_cast<std::uint8_t>(colours_.size());
        colours_.push_back(colour);
        return values_[slot];
    }

    const QList<QRgb>& Colours() const { return colours_; }

  private:
    static constexpr std::size_t kSlots = 1024;  // at most a quarter full

    static std::size_t Hash(QRgb colour) { return (colour * 2654435761U >> 8) % kSlots; }

    std::array<bool, kSlots> used_{};
    std::array<QRgb, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> values_{};
    QList<QRgb> colours_;
};

// Where the run of `colour` that starts at source[from] ends, at most at `width`. Diagrams
// are mostly long runs of one colour, so it compares eight pixels at a time.
int RunEnd(const QRgb* source, int from, int width, QRgb colour) {
    constexpr int kBlock = 8;
    int end = from + 1;
    while (end + kBlock <= width) {
        QRgb difference = 0;
        for (int k = 0; k < kBlock; ++k) {
            difference |= source[end + k] ^ colour;
        }
        if (difference != 0) {
            break;
        }
        end += kBlock;
    }
    while (end < width && source[end] == colour) {
        ++end;
    }
    return end;
}

// Eight pixels of at most 16 colours, one a byte in `eight` (the leftmost in the lowest
// byte, as memory holds them), as four bytes of two pixels each, the left one in the high
// half.
std::uint32_t PackedEight(std::uint64_t eight) {
    // Byte 2k becomes pixel 2k shifted up beside pixel 2k + 1; the odd bytes are dropped.
    std::uint64_t pairs = ((eight << 4) | (eight >> 8)) & 0x00FF00FF00FF00FFULL;
    pairs = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFULL;
    return static_cast<std::uint32_t>(pairs | (pairs >> 16));
}

void PackRow(const uchar* pixels, int width, uchar* row) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, pixels + x, sizeof eight);
        if constexpr (std::endian::native == std::endian::big) {
            eight = __builtin_bswap64(eight);
        }
        std::uint32_t four = PackedEight(eight);
        if constexpr (std::endian::native == std::endian::big) {
            four = __builtin_bswap32(four);
        }
        std::memcpy(row + x / 2, &four, sizeof four);
    }
    for (; x + 1 < width; x += 2) {
        row[x / 2] = static_cast<uchar>((pixels[x] << 4) | pixels[x + 1]);
    }
    if (x < width) {
        row[x / 2] = static_cast<uchar>(pixels[x] << 4);
    }
}

}  // namespace

std::optional<QImage> WithExactPalette(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    PaletteIndex palette;
    const int width = rgb.width();
    const auto sourceStride = static_cast<std::size_t>(rgb.bytesPerLine());
    const auto targetStride = static_cast<std::size_t>(indexed.bytesPerLine());
    const uchar* const sourceRows = rgb.constBits();
    uchar* const targetRows = indexed.bits();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* const sourceRow = sourceRows + static_cast<std::size_t>(y) * sourceStride;
        std::uint8_t* const target = targetRows + static_cast<std::size_t>(y) * targetStride;
        // A row like the one above it (above and below the block, most of them) has its
        // entries already.
        if (y > 0 && std::memcmp(sourceRow, sourceRow - sourceStride,
                                 static_cast<std::size_t>(width) * sizeof(QRgb)) == 0) {
            std::memcpy(target, target - targetStride, static_cast<std::size_t>(width));
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(sourceRow);
        for (int x = 0; x < width;) {
            const QRgb colour = source[x];
            const int end = RunEnd(source, x, width, colour);
            const auto index = palette.IndexOf(colour | 0xff000000U);
            if (!index) {
                return std::nullopt;
            }
            std::memset(target + x, *index, static_cast<std::size_t>(end - x));
            x = end;
        }
    }
    indexed.setColorTable(palette.Colours());
    return indexed;
}

int IndexedDepth(const QImage& indexed) {
    return indexed.colorCount() <= 16 ? 4 : 8;
}

QByteArray PackedIndexedRows(const QImage& indexed) {
    const int width = indexed.width();
    const int depth = IndexedDepth(indexed);
    const auto rowBytes = static_cast<qsizetype>(depth == 4 ? (width + 1) / 2 : width);
    QByteArray rows(rowBytes * indexed.height(), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    for (int y = 0; y < indexed.height(); ++y, out += rowBytes) {
        const uchar* const pixels = indexed.constScanLine(y);
        // A row like the one above it is packed already.
        if (y > 0 && std::memcmp(pixels, indexed.constScanLine(y - 1),
                                 static_cast<std::size_t>(width)) == 0) {
            std::memcpy(out, out - rowBytes, static_cast<std::size_t>(rowBytes));
        } else if (depth == 8) {
            std::memcpy(out, pixels, static_cast<std::size_t>(width));
        } else {
            PackRow(pixels, width, out);
        }
    }
    return rows;
}

}  // namespace korvalen
