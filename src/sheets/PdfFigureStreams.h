#pragma once

#include <QByteArray>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <deque>
#include <optional>

#include "sheets/PdfFigureImage.h"

namespace korvalen {

// The figures of a PDF, each encoded as PdfFigureImage keeps it, which takes a fraction of
// the time the PDF writer's own compression of the raw pixels takes. Where there are several
// processors, the figures are encoded on threads of their own, one a processor, while the
// pages go on being drawn; at most twice as many as there are threads wait or are being
// encoded, so that a class set never holds all its pictures at once.
//
// The PDF writer is given a one-pixel stand-in for each figure, each of a colour of its own;
// once the writer has finished, Rewritten reads the PDF with qpdf, puts each figure's image
// in place of the stand-in of its colour, drops the document's time of writing and writes
// the PDF again, the cross-reference table and every length worked out by qpdf.
class PdfFigureStreams {
  public:
    PdfFigureStreams();
    // Waits for the figures still being encoded.
    ~PdfFigureStreams() = default;
    PdfFigureStreams(const PdfFigureStreams&) = delete;
    PdfFigureStreams& operator=(const PdfFigureStreams&) = delete;

    // Starts encoding `figure` and returns the stand-in to draw in its place; the figure
    // itself when the PDF has as many figures as stand-ins can tell apart.
    QImage StandIn(const QImage& figure);

    // Once every figure is encoded: the finished PDF with every stand-in's image replaced by
    // its figure and without a creation date; the same PDF gives the same bytes. Nothing when
    // qpdf cannot read the PDF, when a figure's stand-in is not among its images (the writer
    // drew it some other way) or when a stand-in is there twice or has no figure.
    std::optional<QByteArray> Rewritten(const QByteArray& pdf);

  private:
    // Each filled in by its encoder; a deque, so that none moves while others are added.
    std::deque<PdfFigureImage> figures_;
    QSemaphore room_;  // for figures being encoded or waiting for an encoder
    // Last, so that it is gone (each encoding finished) before what the encoders use.
    QThreadPool encoders_;
};

}  // namespace korvalen
