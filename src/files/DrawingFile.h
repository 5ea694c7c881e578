#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "files/SafeFileWriter.h"

namespace korvalen {

// Writes the drawing to `path`: as PNG when the name ends in ".png" (any case), otherwise as
// a 24-bit BMP, whatever the name. The file is encoded in memory and then written through
// WriteFileSafely, so a failure of either leaves an existing file as it was. Returns nothing
// on success, otherwise one line that names the file (as `shown` shows it; by default its
// whole path) and the reason.
std::optional<QString> WriteDrawingFile(const QImage& image, const QString& path,
                                        const PathShown& shown = {});

// A drawing and the path it goes to.
struct DrawingToWrite {
    QImage Image;
    QString Path;
};

// Writes drawings that belong together (a figure and its map) as one, each as
// WriteDrawingFile chooses by its name, through WriteFilesSafely: a failure of any changes
// none of the files. Returns nothing on success, otherwise the line of the first failure.
std::optional<QString> WriteDrawingFiles(const std::vector<DrawingToWrite>& drawings,
                                         const PathShown& shown = {});

}  // namespace korvalen
