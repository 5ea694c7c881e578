#include "sheets/Worksheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "sheets/InterfaceLanguage.h"
#include "sheets/PdfPages.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "words/WorksheetTexts.h"

namespace korvalen {

namespace {

using teaching::Problem;

constexpr int kResolution = kSheetResolution;
constexpr int kFigureScale = kSheetFigureScale;
constexpr double kHeaderMm = 8.0;
constexpr double kFooterMm = 6.0;
constexpr double kGapMm = 2.0;
constexpr double kKeyEntryGapMm = 4.0;
constexpr int kProblemsPerPage = 2;
constexpr int kScaleBarPixels = 200;
constexpr int kScaleBarTick = 100;
const QColor kFaint(110, 110, 110);

double Units(double mm) {
    return mm / 25.4 * kResolution;
}

// The sheet's faces, fixed so that every machine with the program's fonts sets it alike.
QFont SheetFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Letters stay letters: no "ffi" ligatures, so the text can be searched and copied.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// One sheet's problems: for one student of a class set (Student from 1) or alone (0).
struct StudentSheet {
    int Student = 0;
    std::vector<Problem> Problems;
};

// One problem's entry in the answer key.
struct KeyEntry {
    QString Heading;
    QString Lines;
    double Height = 0.0;
    int Page = 0;  // counted from the key's first page
    double Top = 0.0;
};

// The pages of one PDF: sheets of problems and the key, either or both.
class SheetWriter {
  public:
    SheetWriter(PdfPages& pdf, const WorksheetOptions& options,
                const std::vector<StudentSheet>& sheets);

    // Draws the sheets' problems; false when the progress function stopped it. `done` counts
    // the figures drawn across calls.
    bool DrawSheets(const WorksheetProgress& progress, int& done, int total, bool keyFollows);
    // Draws the answer key of every sheet.
    void DrawKey(bool alone);

  private:
    void LayOutKey();
    int ProblemPages() const;
    void StartPage(int number, int of);
    void DrawProblem(const StudentSheet& sheet, int index, double top, double height);
    void DrawScaleBar(double left, double top);

    PdfPages& pdf_;
    const WorksheetOptions& options_;
    const std::vector<StudentSheet>& sheets_;
    double bodyBottom_ = 0.0;
    std::vector<KeyEntry> key_;
    int keyPages_ = 0;
    double keyFirstTop_ = 0.0;
};

SheetWriter::SheetWriter(PdfPages& pdf, const WorksheetOptions& options,
                         const std::vector<StudentSheet>& sheets)
    : pdf_(pdf), options_(options), sheets_(sheets) {
    bodyBottom_ = pdf_.Page().height() - Units(kFooterMm);
    LayOutKey();
}

int SheetWriter::ProblemPages() const {
    return (options_.Problems + kProblemsPerPage - 1) / kProblemsPerPage;
}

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

QStringList KeyEntryLines(const Problem& p) {
    const teaching::Explanation e = teaching::Explain(p.Settings);
    QStringList lines = WorkedSolutionTexts(p, e);
    // A ruler gives nothing to an angle asked for.
    if (!teaching::AsksAngle(p.Find)) {
        lines.insert(std::min<qsizetype>(lines.size(), lines.indexOf(MeasuredWidthText(e)) + 1),
                     RulerText(e));
    }
    return lines;
}

int WorksheetMapSide(int figureWidth) {
    // The room for working starts 4 mm right of the diagram's last unit and runs to the page's
    // right margin; its inside keeps 2 mm from either side.
    const double page = SheetPageLayout().paintRectPixels(kResolution).width();
    const int figureRight = figureWidth * kFigureScale - 1;
    const double inside = page - figureRight - Units(4) - Units(4);
    return static_cast<int>(inside) / kFigureScale;
}

namespace {

void SheetWriter::LayOutKey() {
    const QFont heading = SheetFont(11, true);
    const QFont text = SheetFont(10, false);
    keyFirstTop_ = pdf_.TextHeight(SheetFont(14, true),
                                   ToQString(words::AnswerKeyText(InterfaceTextLanguage()))) +
                   Units(kGapMm) + pdf_.TextHeight(text, ToleranceText(options_.Find)) +
                   Units(kKeyEntryGapMm);
    double top = keyFirstTop_;
    int page = 0;
    for (const StudentSheet& sheet : sheets_) {
        for (std::size_t i = 0; i < sheet.Problems.size(); ++i) {
            const Problem& p = sheet.Problems[i];
            KeyEntry entry;
            entry.Heading = KeyHeading(sheet.Student, static_cast<int>(i) + 1);
            entry.Lines = KeyEntryLines(p).join(QLatin1Char('\n'));
            entry.Height =
                pdf_.TextHeight(heading, entry.Heading) + pdf_.TextHeight(text, entry.Lines);
            if (top + entry.Height > bodyBottom_ && top > 0.0) {
                ++page;
                top = 0.0;
            }
            entry.Page = page;
            entry.Top = top;
            top += entry.Height + Units(kKeyEntryGapMm);
            key_.push_back(entry);
        }
    }
    keyPages_ = page + 1;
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

void SheetWriter::DrawProblem(const StudentSheet& sheet, int index, double top, double height) {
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
        const int count = static_cast<int>(sheet.Problems.size());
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
                    ToQString(words::SheetTitleText(InterfaceTextLanguage(), options_.Find)));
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
                pdf_.DrawText(text, y + Units(kGapMm), ToleranceText(options_.Find));
            }
        }
        const double y = pdf_.DrawText(heading, entry.Top, entry.Heading);
        pdf_.DrawText(text, y, entry.Lines);
    }
}

// The PDF of the sheets, with the key after them where it goes there. Nothing when the
// progress function stopped the work (`stopped` says so) or when the figures' stand-ins could
// not be replaced.
std::optional<QByteArray> SheetsPdf(const WorksheetOptions& options,
                                    const std::vector<StudentSheet>& sheets, PdfFigures figures,
                                    const WorksheetProgress& progress, bool& stopped) {
    const int total = options.Problems * static_cast<int>(sheets.size());
    int done = 0;
    PdfPages pdf(ToQString(words::SheetDocumentTitle(InterfaceTextLanguage(), options.Seed)),
                 figures);
    SheetWriter writer(pdf, options, sheets);
    const bool appended = options.Key == AnswerKeyPlace::Appended;
    if (!writer.DrawSheets(progress, done, total, appended)) {
        stopped = true;
        pdf.Finish();
        return std::nullopt;
    }
    if (appended) {
        writer.DrawKey(false);
    }
    return pdf.Finish();
}

}  // namespace

std::uint32_t StudentSeed(std::uint32_t ClassSeed, int Student) {
    // SplitMix64's finaliser over the class seed and the student's number.
    std::uint64_t z =
        (static_cast<std::uint64_t>(ClassSeed) << 32) | static_cast<std::uint32_t>(Student);
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

std::vector<Problem> WorksheetProblems(const WorksheetOptions& options, int Student) {
    return teaching::GenerateProblems(
        Student == 0 ? options.Seed : StudentSeed(options.Seed, Student), options.Problems,
        teaching::ProblemOptions(options.Level, options.SpecialCases, {}, options.Find));
}

QString WorksheetSettingsText(const WorksheetOptions& options) {
    return ToQString(words::WorksheetSettingsText(InterfaceTextLanguage(), options.Seed,
                                                  options.Problems, options.Find, options.Level,
                                                  options.SpecialCases, options.Students));
}

QPageSize WorksheetPageSize() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

std::optional<WorksheetFiles> MakeWorksheetFiles(const WorksheetOptions& options,
                                                 const WorksheetProgress& progress) {
    std::vector<StudentSheet> sheets;
    if (options.Students == 0) {
        sheets.push_back({0, WorksheetProblems(options, 0)});
    }
    for (int student = 1; student <= options.Students; ++student) {
        sheets.push_back({student, WorksheetProblems(options, student)});
    }
    const int total = options.Problems * static_cast<int>(sheets.size());

    WorksheetFiles files;
    bool stopped = false;
    std::optional<QByteArray> sheetsPdf =
        SheetsPdf(options, sheets, PdfFigures::StandIns, progress, stopped);
    if (!sheetsPdf && !stopped) {
        // Slower, but the sheet is written whatever became of the stand-ins.
        qWarning("the PDF did not hold the figures' stand-ins; the figures are drawn instead");
        sheetsPdf = SheetsPdf(options, sheets, PdfFigures::Drawn, progress, stopped);
    }
    if (!sheetsPdf) {
        return std::nullopt;
    }
    files.Sheets = std::move(*sheetsPdf);
    if (options.Key == AnswerKeyPlace::Separate) {
        // The key has no figures.
        PdfPages pdf(ToQString(words::KeyDocumentTitle(InterfaceTextLanguage(), options.Seed)),
                     PdfFigures::Drawn);
        SheetWriter writer(pdf, options, sheets);
        writer.DrawKey(true);
        files.Key = pdf.Finish();
        if (!files.Key) {
            return std::nullopt;
        }
    }
    if (progress && !progress(total, total)) {
        return std::nullopt;
    }
    return files;
}

std::optional<QByteArray> MakeWorksheetPdf(const WorksheetOptions& options,
                                           const WorksheetProgress& progress) {
    auto files = MakeWorksheetFiles(options, progress);
    if (!files) {
        return std::nullopt;
    }
    return std::move(files->Sheets);
}

}  // namespace korvalen
