#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

#include "sheets/PdfFigureImage.h"

namespace korvalen {

// The figures of a PDF, each encoded as PdfFigureImage keeps it, which takes a fraction of
// the time the PDF writer's own compression of the raw pixels takes.
//
// The PDF writer is given a one-pixel stand-in for each figure, each of a colour of its own;
// once the writer has finished, Rewritten reads the PDF with qpdf, puts each figure's image
// in place of the stand-in of its colour, drops the document's time of writing and writes
// the PDF again, the cross-reference table and every length worked out by qpdf.
class PdfFigureStreams {
  public:
    // Encodes `figure` and returns the stand-in to draw in its place; the figure
    // itself when the PDF has as many figures as stand-ins can tell apart.
    QImage StandIn(const QImage& figure);

    // The finished PDF with every stand-in's image replaced by
    // its figure and without a creation date; the same PDF gives the same bytes. Nothing when
    // qpdf cannot read the PDF, when a figure's stand-in is not among its images (the writer
    // drew it some other way) or when a stand-in is there twice or has no figure.
    std::optional<QByteArray> Rewritten(const QByteArray& pdf) const;

  private:
    std::vector<PdfFigureImage> figures_;
};

}  // namespace korvalen
