#include "files/DrawingFile.h"

#include <QCoreApplication>
#include <variant>

#include "files/BmpFile.h"
#include "files/PngFile.h"
#include "files/SafeFileWriter.h"

namespace korvalen {

std::optional<QString> WriteDrawingFile(const QImage& image, const QString& path,
                                        const PathShown& shown) {
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return WriteBmpFile(image, path, shown);
    }
    const auto png = EncodePng(image);
    if (const auto* reason = std::get_if<QString>(&png)) {
        return QCoreApplication::translate("FileMessages", "Cannot write file \"%1\". %2")
            .arg(shown ? shown(path) : path, *reason);
    }
    return WriteFileSafely(path, std::get<QByteArray>(png), WriteChoices{{}, shown});
}

}  // namespace korvalen
