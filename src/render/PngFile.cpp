#include "render/PngFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <array>
#include <cstdint>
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

// The opaque image with a palette of exactly its colours, or nothing when it has more than
// 256 of them.
std::optional<QImage> WithPalette(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    PaletteIndex palette;
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* target = indexed.scanLine(y);
        QRgb last = 0;
        std::uint8_t lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = source[x] | 0xff000000U;
            if (x == 0 || colour != last) {
                const auto index = palette.IndexOf(colour);
                if (!index) {
                    return std::nullopt;
                }
                last = colour;
                lastIndex = *index;
            }
            target[x] = lastIndex;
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
    const std::optional<QImage> indexed = opaque ? WithPalette(image) : std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The fastest deflate level: a diagram's long runs of one colour compress well anyway
    // (a few per cent larger than at the default level), at a quarter of the encoding time.
    writer.setQuality(kFastestDeflateQuality);
    if (!writer.write(indexed ? *indexed : image)) {
        return writer.errorString();
    }
    return bytes;
}

}  // namespace korvalen
