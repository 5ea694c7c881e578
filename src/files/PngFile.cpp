#include "files/PngFile.h"

#include "files/ImagePalette.h"
#include "files/PalettePng.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <optional>

namespace korvalen {

namespace {

// The writer's quality runs from 0 (smallest file) to 100 (no compression); 80 selects
// deflate level 1.
constexpr int kFastestDeflateQuality = 80;

}  // namespace

std::variant<QByteArray, QString> EncodePng(const QImage& image) {
    if (image.isNull()) {
        return QCoreApplication::translate("FileMessages", "A PNG needs a drawing of at least 1x1");
    }
    const bool opaque = !image.hasAlphaChannel();
    if (const std::optional<QImage> indexed = opaque ? WithExactPalette(image) : std::nullopt) {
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
