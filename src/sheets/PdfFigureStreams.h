#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace korvalen {

// The figures of a PDF, each encoded as the sheet keeps it: every pixel, as 8-bit RGB, its
// rows predicted from their left neighbours (or from the row above, where a row repeats it)
// and deflated at zlib's fastest level. A diagram is mostly long runs of one colour, which
// the prediction turns into zeros, so this is many times quicker than the PDF writer's own
// compression of the raw pixels, for files of about twice the size.
//
// The PDF writer is given a one-pixel stand-in for each figure; once the PDF is finished,
// Replace puts each figure's stream in its stand-in's place, in the order they were drawn,
// and moves the cross-reference table's offsets after it.
class PdfFigureStreams {
  public:
    // Keeps `figure`'s stream and returns the stand-in to draw in its place.
    QImage StandIn(const QImage& figure);

    // The finished PDF with every stand-in replaced by its figure. False (and `pdf` as it
    // was) when the PDF does not hold the stand-ins as the writer writes them.
    bool Replace(QByteArray& pdf) const;

  private:
    struct Figure {
        int Width = 0;
        int Height = 0;
        QByteArray Stream;
    };
    std::vector<Figure> figures_;
};

}  // namespace korvalen
