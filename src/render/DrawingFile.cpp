#include "render/DrawingFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <variant>

#include "render/BmpFile.h"
#include "render/SafeFileWriter.h"

namespace korvalen {

namespace {

// The image as a complete PNG file in memory, or the encoder's reason for failing; the
// target is touched only once the whole file exists.
std::variant<QByteArray, QString> EncodePng(const QImage& image) {
    if (image.isNull()) {
        return QStringLiteral("A PNG needs a drawing of at least 1x1");
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return writer.errorString();
    }
    return bytes;
}

}  // namespace

std::optional<QString> WriteDrawingFile(const QImage& image, const QString& path) {
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return WriteBmpFile(image, path);
    }
    const auto png = EncodePng(image);
    if (const auto* reason = std::get_if<QString>(&png)) {
        return QStringLiteral("Cannot write file \"%1\". %2").arg(path, *reason);
    }
    return WriteFileSafely(path, std::get<QByteArray>(png));
}

}  // namespace korvalen
