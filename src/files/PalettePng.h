#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <variant>

namespace korvalen {

// An image of Format_Indexed8 as a complete PNG file in memory, or libpng's reason for
// failing. A palette of at most 16 colours is stored at 4 bits a pixel, a larger one at 8.
// A diagram is long runs of a few colours, so the rows go unfiltered and deflate looks only
// for runs (zlib's run-length strategy): several times faster than a general search, and
// about as small for such pictures.
std::variant<QByteArray, QString> EncodeIndexedPng(const QImage& indexed);

}  // namespace korvalen
