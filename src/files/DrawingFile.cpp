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

std::optional<QString> WriteDrawingFiles(const std::vector<DrawingToWrite>& drawings,
                                         const PathShown& shown) {
    if (drawings.size() == 1) {
        return WriteDrawingFile(drawings.front().Image, drawings.front().Path, shown);
    }
    std::vector<FileToWrite> files;
    for (const DrawingToWrite& drawing : drawings) {
        if (!drawing.Path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
            files.push_back({drawing.Path, EncodeBmp(drawing.Image)});
            continue;
        }
        const auto png = EncodePng(drawing.Image);
        if (const auto* reason = std::get_if<QString>(&png)) {
            return QCoreApplication::translate("FileMessages", "Cannot write file \"%1\". %2")
                .arg(shown ? shown(drawing.Path) : drawing.Path, *reason);
        }
        files.push_back({drawing.Path, std::get<QByteArray>(png)});
    }
    return WriteFilesSafely(files, WriteChoices{{}, shown});
}

}  // namespace korvalen
