#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>
#include <optional>

#include "sheets/PdfFigureStreams.h"

namespace korvalen {

// PDF units per inch of the worksheets' pages.
inline constexpr int kSheetResolution = 1200;
// A drawing pixel printed as a square of this many units (1/171 inch): a diagram 800 pixels
// wide prints 118.5 mm wide with every pixel a crisp square.
inline constexpr int kSheetFigureScale = 7;

// The worksheets' page: WorksheetPageSize() in portrait with the sheets' margins, which any
// other form of the sheet (a printed web page) takes too.
QPageLayout SheetPageLayout();

// How a PDF's figures go in: as stand-ins that PdfFigureStreams replaces once the writer has
// finished, or drawn by the writer itself, which compresses their raw pixels many times more
// slowly (for a PDF that does not hold the stand-ins as expected, and for comparing the two).
enum class PdfFigures { StandIns, Drawn };

// A worksheet's PDF being written: its pages (A4 or Letter as WorksheetPageSize says, with
// the sheets' margins), the painter on them and the text set on them, in units of
// kSheetResolution.
class PdfPages {
  public:
    PdfPages(const QString& title, PdfFigures figures);

    QPainter& Painter() { return painter_; }
    QSizeF Page() const { return page_; }
    double TextHeight(const QFont& font, const QString& text) const;
    // Draws text across the page's width from `top`; returns the bottom of what was drawn.
    double DrawText(const QFont& font, double top, const QString& text,
                    Qt::Alignment align = Qt::AlignLeft);
    // A new page (the first page is there from the start).
    void NextPage();
    // Draws a figure pixel for pixel into `place`.
    void DrawFigure(const QRect& place, const QImage& figure);
    // The finished PDF, without a time of writing. Nothing when the figures' stand-ins could
    // not be replaced; drawn figures are always there (where qpdf cannot read the writer's
    // PDF, it is given as written).
    std::optional<QByteArray> Finish();

  private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QSizeF page_;  // the area inside the margins, in units
    bool started_ = false;
    PdfFigures mode_;
    PdfFigureStreams figures_;
};

}  // namespace korvalen
