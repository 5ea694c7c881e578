#include "files/PngFile.h"

#include "files/PalettePng.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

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

// The opaque image with a palette of exactly its colours, in the order they first turn up
// row by row, or nothing when it has more than 256 of them.
std::optional<QImage> WithPalette(const QImage& image) {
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

// The writer's quality runs from 0 (smallest file) to 100 (no compression); 80 selects
// deflate level 1.
constexpr int kFastestDeflateQuality = 80;

}  // namespace

std::variant<QByteArray, QString> EncodePng(const QImage& image) {
    if (image.isNull()) {
        return QCoreApplication::translate("FileMessages", "A PNG needs a drawing of at least 1x1");
    }
    const bool opaque = !image.hasAlphaChannel();
    if (const std::optional<QImage> indexed = opaque ? WithPalette(image) : std::nullopt) {
        return EncodeIndexedPng(*indexed);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The fastest deflate level: a picture of many colours is rarely a diagram, and speed
    // matters more than a few per cent of size here.
    writer.setQuality(kFastestDeflateQuality);
    if (!writer.write(image)) {
        return writer.errorString();
    }
    return bytes;
}

}  // namespace korvalen
