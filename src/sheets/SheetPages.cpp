// The sheets of problems: each page's header and footer, two problems to a page.
#include "sheets/SheetWriter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "sheets/InterfaceLanguage.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "sheets/ValleySheet.h"
#include "words/WorksheetTexts.h"

namespace korvalen::sheetpages {

SheetWriter::SheetWriter(PdfPages& pdf, const WorksheetOptions& options,
                         const std::vector<StudentSheet>& sheets)
    : pdf_(pdf), options_(options), sheets_(sheets) {
    bodyBottom_ = pdf_.Page().height() - Units(kFooterMm);
    LayOutKey();
}

int SheetWriter::ProblemPages() const {
    return (options_.Problems + kProblemsPerPage - 1) / kProblemsPerPage;
}

void SheetWriter::StartPage(int number, int of) {
    pdf_.NextPage();
    QPainter& painter = pdf_.Painter();
    const QFont footer = SheetFont(8, false);
    const double top = pdf_.Page().height() - pdf_.TextHeight(footer, QStringLiteral("0"));
    painter.setPen(kFaint);
    pdf_.DrawText(footer, top, WorksheetSettingsText(options_));
    pdf_.DrawText(footer, top, ToQString(words::PageText(InterfaceTextLanguage(), number, of)),
                  Qt::AlignRight);
    painter.setPen(Qt::black);
}

void SheetWriter::DrawScaleBar(double left, double top) {
    // A bar of kScaleBarPixels drawing pixels, ticked every hundred, so that a ruler laid on
    // the paper reads widths in the diagram's own units.
    QPainter& painter = pdf_.Painter();
    const double unit = kFigureScale;
    const double tick = Units(1.2);
    painter.setPen(QPen(Qt::black, Units(0.25)));
    painter.drawLine(QPointF(left, top), QPointF(left + kScaleBarPixels * unit, top));
    const QFont font = SheetFont(7, false);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    for (int at = 0; at <= kScaleBarPixels; at += kScaleBarTick) {
        const double x = left + at * unit;
        painter.drawLine(QPointF(x, top - tick), QPointF(x, top + tick));
        const QString number = QString::number(at);
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(number) / 2, top + tick + metrics.ascent()),
            number);
    }
    painter.drawText(QPointF(left + kScaleBarPixels * unit + Units(2), top + metrics.ascent() / 2),
                     ToQString(words::DiagramUnitsText(InterfaceTextLanguage())));
}

void SheetWriter::DrawValleyProblem(const teaching::ValleyProblem& p, int index, double top,
                                    double height) {
    QPainter& painter = pdf_.Painter();
    double y =
        pdf_.DrawText(SheetFont(11, true), top,
                      ToQString(words::ProblemHeadingText(InterfaceTextLanguage(), index + 1)));
    y = pdf_.DrawText(SheetFont(10.5, false), y + Units(kGapMm) / 2, ValleyProblemStatement(p)) +
        Units(kGapMm);
    // The map without the outcrop, every pixel a square of whole units.
    const QImage map = DrawValleyMap(p, kValleyMapWidth, false);
    const QRect place(0, static_cast<int>(y), map.width() * kFigureScale,
                      map.height() * kFigureScale);
    pdf_.DrawFigure(place, map);
    // The choices beside it, to tick, and the answer line at the foot of the room.
    const QRectF working(place.right() + Units(4), place.top(),
                         pdf_.Page().width() - place.right() - Units(4),
                         std::max<double>(place.height(), top + height - place.top() - Units(3)));
    painter.setPen(QPen(kFaint, Units(0.2)));
    painter.drawRect(working);
    const QRectF inside = working.adjusted(Units(2), Units(1.5), -Units(2), -Units(2));
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(10.5, false));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     ValleyChoiceLines().join(QLatin1Char('\n')));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignBottom,
                     ToQString(words::AnswerLineText(InterfaceTextLanguage())));
}

void SheetWriter::DrawProblem(const StudentSheet& sheet, int index, double top, double height) {
    if (!sheet.Valleys.empty()) {
        DrawValleyProblem(sheet.Valleys[static_cast<std::size_t>(index)], index, top, height);
        return;
    }
    const Problem& p = sheet.Problems[static_cast<std::size_t>(index)];
    QPainter& painter = pdf_.Painter();
    double y =
        pdf_.DrawText(SheetFont(11, true), top,
                      ToQString(words::ProblemHeadingText(InterfaceTextLanguage(), index + 1)));
    y = pdf_.DrawText(SheetFont(10.5, false), y + Units(kGapMm) / 2, ProblemText(p)) +
        Units(kGapMm);

    // The drawing, every pixel a square of whole units.
    const QImage figure = DrawProblemFigure(p);
    const QRect place(0, static_cast<int>(y), figure.width() * kFigureScale,
                      figure.height() * kFigureScale);
    pdf_.DrawFigure(place, figure);
    DrawScaleBar(Units(3), place.bottom() + Units(2.5));

    // Room for the working beside it, down to the end of the problem's half of the page.
    const QRectF working(place.right() + Units(4), place.top(),
                         pdf_.Page().width() - place.right() - Units(4),
                         std::max<double>(place.height(), top + height - place.top() - Units(3)));
    painter.setPen(QPen(kFaint, Units(0.2)));
    painter.drawRect(working);
    QRectF inside = working.adjusted(Units(2), Units(1.5), -Units(2), -Units(2));
    if (options_.WithMap) {
        // The map across the top of the working room, every pixel a square of whole units.
        const QImage map = DrawProblemMap(p, WorksheetMapSide(figure.width()));
        const QRect mapPlace(static_cast<int>(inside.left()), static_cast<int>(inside.top()),
                             map.width() * kFigureScale, map.height() * kFigureScale);
        pdf_.DrawFigure(mapPlace, map);
        inside.setTop(mapPlace.bottom() + Units(1.5));
    }
    painter.setPen(kFaint);
    painter.setFont(SheetFont(9, false));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop,
                     ToQString(words::WorkingText(InterfaceTextLanguage())));
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(10.5, false));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignBottom,
                     ToQString(words::AnswerLineText(InterfaceTextLanguage())));
}

bool SheetWriter::DrawSheets(const WorksheetProgress& progress, int& done, int total,
                             bool keyFollows) {
    QPainter& painter = pdf_.Painter();
    const double header = Units(kHeaderMm);
    const double half = (bodyBottom_ - header) / kProblemsPerPage;
    // A single sheet counts its key's pages with its own; each sheet of a class set counts
    // its own pages, as it is handed out alone.
    const int pages = ProblemPages() + (keyFollows && sheets_.size() == 1 ? keyPages_ : 0);
    for (const StudentSheet& sheet : sheets_) {
        const int count = sheet.Count();
        for (int index = 0; index < count; ++index) {
            if (progress && !progress(done, total)) {
                return false;
            }
            ++done;
            const int slot = index % kProblemsPerPage;
            if (slot == 0) {
                StartPage(index / kProblemsPerPage + 1, pages);
                pdf_.DrawText(
                    SheetFont(12, true), 0,
                    ToQString(options_.Valley
                                  ? words::ValleySheetTitleText(InterfaceTextLanguage())
                                  : words::SheetTitleText(InterfaceTextLanguage(), options_.Find)));
                QString name = ToQString(words::NameLineText(InterfaceTextLanguage()));
                if (sheet.Student > 0) {
                    name = ToQString(words::StudentText(InterfaceTextLanguage(), sheet.Student)) +
                           QStringLiteral("    ") + name;
                }
                pdf_.DrawText(SheetFont(10, false), 0, name, Qt::AlignRight);
            } else {
                painter.setPen(QPen(kFaint, Units(0.2)));
                painter.drawLine(QPointF(0, header + half - Units(2)),
                                 QPointF(pdf_.Page().width(), header + half - Units(2)));
                painter.setPen(Qt::black);
            }
            DrawProblem(sheet, index, header + slot * half, half);
        }
    }
    return true;
}

}  // namespace korvalen::sheetpages

namespace korvalen {

int WorksheetMapSide(int figureWidth) {
    using namespace sheetpages;
    // The room for working starts 4 mm right of the diagram's last unit and runs to the page's
    // right margin; its inside keeps 2 mm from either side.
    const double page = SheetPageLayout().paintRectPixels(kResolution).width();
    const int figureRight = figureWidth * kFigureScale - 1;
    const double inside = page - figureRight - Units(4) - Units(4);
    return static_cast<int>(inside) / kFigureScale;
}

}  // namespace korvalen
