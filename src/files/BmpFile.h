#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "files/SafeFileWriter.h"

namespace korvalen {

// The image as a complete 24-bit uncompressed BMP file: 14-byte file header, 40-byte
// information header, rows bottom-up, each padded to a whole number of 4-byte words.
// A null (0 x 0) image gives a valid header-only file of 0 x 0 pixels.
QByteArray EncodeBmp(const QImage& image);

// Writes the image as a 24-bit BMP file to exactly `path` (no extension is added), replacing
// an existing file through WriteFileSafely. Returns nothing on success, otherwise a message
// naming the file (as `shown` shows it; by default its whole path) and the reason, e.g.
// `Cannot create file "/nonexistent/x.bmp". No such file or directory`.
// A failed write leaves an existing file as it was.
std::optional<QString> WriteBmpFile(const QImage& image, const QString& path,
                                    const PathShown& shown = {});

}  // namespace korvalen
