#pragma once

#include <QByteArray>
#include <QImage>

namespace korvalen {

// A figure's pixels as a PDF image stream holds them, deflated, without loss. A figure of at
// most 256 colours (every diagram) keeps a palette of exactly its colours and its pixels as
// entries into it: 4 bits a pixel with at most 16 colours, 8 with more, a third or a sixth
// of the RGB bytes, the rows deflated as they are at zlib's fastest level. Any other figure
// keeps 8-bit RGB, each row predicted from its left neighbours (or from the row above, where
// it repeats it) and deflated at the same level. Safe to call from several threads at once.
struct PdfFigureImage {
    int Width = 0;
    int Height = 0;
    int BitsPerComponent = 8;  // of an entry into the palette, or of each of R, G and B
    QByteArray Palette;        // R, G, B of each entry in turn; empty for RGB pixels
    bool Predicted = false;    // the rows carry PNG predictors (/Predictor 15)
    QByteArray Data;           // the deflated stream; empty when zlib failed
};

PdfFigureImage EncodePdfFigure(const QImage& figure);

}  // namespace korvalen
