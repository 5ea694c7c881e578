#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <variant>

namespace korvalen {

// The image as a complete PNG file in memory, or the encoder's reason for failing. A drawing
// of at most 256 colours (every diagram) is stored with a palette of exactly its colours,
// which gives the same pixels in a third of the data and so encodes several times faster;
// any other image is stored as 24-bit colour. A null image is refused.
std::variant<QByteArray, QString> EncodePng(const QImage& image);

}  // namespace korvalen
