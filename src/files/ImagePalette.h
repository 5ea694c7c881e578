#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace korvalen {

// An opaque image as Format_Indexed8 with a palette of exactly its colours, in the order they
// first turn up row by row; nothing when it has more than 256 of them. A diagram has a
// handful.
std::optional<QImage> WithExactPalette(const QImage& image);

// The bits a pixel of an indexed image needs: 4 for a palette of at most 16 colours, 8 for a
// larger one.
int IndexedDepth(const QImage& indexed);

// The pixels of an indexed image at IndexedDepth bits each, row after row, each row ending on
// a whole byte; at 4 bits the left pixel of a pair is in the high half of its byte. This is
// how both a PNG and a PDF image keep indexed rows.
QByteArray PackedIndexedRows(const QImage& indexed);

}  // namespace korvalen
