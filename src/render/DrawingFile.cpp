#include "render/DrawingFile.h"

#include "render/BmpFile.h"

namespace korvalen {

std::optional<QString> WriteDrawingFile(const QImage& image, const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        if (image.isNull()) {
            return QStringLiteral("Cannot write \"%1\": a PNG needs a drawing of at least 1x1")
                .arg(path);
        }
        if (!image.save(path, "PNG")) {
            return QStringLiteral("Cannot write \"%1\"").arg(path);
        }
        return std::nullopt;
    }
    return WriteBmpFile(image, path);
}

}  // namespace korvalen
