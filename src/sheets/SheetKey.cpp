// The answer key: its entries laid out page by page, then drawn.
#include "sheets/SheetWriter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "model/GroundMap.h"
#include "scene/FigureRequest.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/TeachingTexts.h"
#include "sheets/ValleySheet.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "words/WorksheetTexts.h"

namespace korvalen::sheetpages {

namespace {

QString KeyHeading(int student, int problem) {
    return ToQString(words::KeyHeadingText(InterfaceTextLanguage(), student, problem));
}

// What a ruler finds on the printed diagram: the outcrop's width along the block's front edge
// in millimetres, and in the diagram's units by the scale bar.
QString RulerText(const teaching::Explanation& e) {
    const double mm = e.MeasuredWidth * kFigureScale / kResolution * 25.4;
    return ToQString(words::RulerText(InterfaceTextLanguage(), mm, e.MeasuredWidth));
}

}  // namespace

void SheetWriter::LayOutKey() {
    const QFont heading = SheetFont(11, true);
    const QFont text = SheetFont(10, false);
    keyFirstTop_ = pdf_.TextHeight(SheetFont(14, true),
                                   ToQString(words::AnswerKeyText(InterfaceTextLanguage()))) +
                   Units(kGapMm) + pdf_.TextHeight(text, KeyNote()) + Units(kKeyEntryGapMm);
    double top = keyFirstTop_;
    int page = 0;
    for (const StudentSheet& sheet : sheets_) {
        for (std::size_t i = 0; i < sheet.Valleys.size(); ++i) {
            const teaching::ValleyProblem& p = sheet.Valleys[i];
            KeyEntry entry;
            entry.Heading = KeyHeading(sheet.Student, static_cast<int>(i) + 1);
            entry.Lines = ValleyKeyLines(p).join(QLatin1Char('\n'));
            entry.Valley = &p;
            const double figures =
                std::max(FigureRequest{}.Height, model::MapHeightForWidth(kValleyMapWidth)) *
                static_cast<double>(kKeyFigureScale);
            entry.Height = pdf_.TextHeight(heading, entry.Heading) +
                           pdf_.TextHeight(text, entry.Lines) + Units(kGapMm) + figures;
            Place(entry, top, page);
        }
        for (std::size_t i = 0; i < sheet.Problems.size(); ++i) {
            const Problem& p = sheet.Problems[i];
            KeyEntry entry;
            entry.Heading = KeyHeading(sheet.Student, static_cast<int>(i) + 1);
            entry.Lines = KeyEntryLines(p).join(QLatin1Char('\n'));
            entry.Height =
                pdf_.TextHeight(heading, entry.Heading) + pdf_.TextHeight(text, entry.Lines);
            Place(entry, top, page);
        }
    }
    keyPages_ = page + 1;
}

void SheetWriter::Place(KeyEntry& entry, double& top, int& page) {
    if (top + entry.Height > bodyBottom_ && top > 0.0) {
        ++page;
        top = 0.0;
    }
    entry.Page = page;
    entry.Top = top;
    top += entry.Height + Units(kKeyEntryGapMm);
    key_.push_back(std::move(entry));
}

QString SheetWriter::KeyNote() const {
    // A valley problem's answer is a direction: no tolerance to tell.
    return options_.Valley ? QString() : ToleranceText(options_.Find);
}

void SheetWriter::DrawKey(bool alone) {
    const QFont heading = SheetFont(11, true);
    const QFont text = SheetFont(10, false);
    // A key of its own, or after a class set, counts its own pages; after a single sheet it
    // goes on counting the sheet's.
    const int first = alone || sheets_.size() > 1 ? 1 : ProblemPages() + 1;
    const int of = first - 1 + keyPages_;
    int page = -1;
    for (const KeyEntry& entry : key_) {
        if (entry.Page != page) {
            page = entry.Page;
            StartPage(first + page, of);
            if (page == 0) {
                const double y =
                    pdf_.DrawText(SheetFont(14, true), 0,
                                  ToQString(words::AnswerKeyText(InterfaceTextLanguage())));
                pdf_.DrawText(text, y + Units(kGapMm), KeyNote());
            }
        }
        const double y = pdf_.DrawText(heading, entry.Top, entry.Heading);
        double left = 0.0;
        const double figuresTop = pdf_.DrawText(text, y, entry.Lines) + Units(kGapMm);
        if (entry.Valley == nullptr) {
            continue;
        }
        for (const QImage& figure : {DrawValleyBlock(*entry.Valley),
                                     DrawValleyMap(*entry.Valley, kValleyMapWidth, true)}) {
            const QRect place(static_cast<int>(left), static_cast<int>(figuresTop),
                              figure.width() * kKeyFigureScale, figure.height() * kKeyFigureScale);
            pdf_.DrawFigure(place, figure);
            left = place.right() + Units(4);
        }
    }
}

}  // namespace korvalen::sheetpages

namespace korvalen {

QStringList KeyEntryLines(const teaching::Problem& p) {
    const teaching::Explanation e = teaching::Explain(p.Settings);
    QStringList lines = WorkedSolutionTexts(p, e);
    // A ruler gives nothing to an angle asked for.
    if (!teaching::AsksAngle(p.Find)) {
        lines.insert(std::min<qsizetype>(lines.size(), lines.indexOf(MeasuredWidthText(e)) + 1),
                     sheetpages::RulerText(e));
    }
    return lines;
}

}  // namespace korvalen
