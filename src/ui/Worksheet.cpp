/*
 * Turns worksheet options into the bytes of a PDF held in memory. MakeWorksheetPdf generates the
 * problems from the seed, sets up the page and hands both to a SheetWriter, whose constructor
 * measures the whole answer key before anything is drawn, because every footer prints the total
 * number of pages. Draw then places the problems two to a page, asking the progress function
 * before each, and ends with the key at the positions already worked out. Vertical positions count
 * down from the top margin in units of 1/1200 inch. Last, the creation time is blanked in the
 * finished bytes.
 */
#include "ui/Worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "ui/ProblemFigure.h"
#include "ui/TeachingTexts.h"

namespace korvalen {

namespace {

using teaching::Problem;

// PDF units per inch; a drawing pixel becomes a square of kFigureScale units (1/171 inch),
// which prints the diagram 118.5 mm wide with every pixel a crisp square.
constexpr int kResolution = 1200;
constexpr int kFigureScale = 7;
constexpr double kMarginSidesMm = 15.0;
constexpr double kMarginTopBottomMm = 12.0;
constexpr double kHeaderMm = 8.0;
constexpr double kFooterMm = 6.0;
constexpr double kGapMm = 2.0;
constexpr double kKeyEntryGapMm = 4.0;
constexpr int kProblemsPerPage = 2;
const QColor kFaint(110, 110, 110);

// An inch is 25.4 mm, so Units(25.4) is 1200 and the 15 mm side margin is about 709 units.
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

// Metadata without the time of writing, so that it cannot differ between two runs.
QByteArray XmpMetadata(const QString& title) {
    // The title is escaped because it becomes XML text: a bare & or < in a translated title would
    // break the packet.
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt>"
               "</dc:title></rdf:Description>"
               "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
               "<xmp:CreatorTool>Korvalen</xmp:CreatorTool></rdf:Description>"
               "</rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(title.toHtmlEscaped())
        .toUtf8();
}

// One problem's entry in the answer key.
struct KeyEntry {
    QString Heading;
    QString Lines;
    // Heading and lines together, without the gap that follows the entry.
    double Height = 0.0;
    int Page = 0;  // counted from the key's first page
    // Measured from the top margin of its page, in units.
    double Top = 0.0;
};

class SheetWriter {
  public:
    // Keeps references to all three arguments, so they must outlive it. The writer's resolution,
    // page size and margins must be set beforehand, since the layout is measured here.
    SheetWriter(QPdfWriter& writer, const WorksheetOptions& options,
                const std::vector<Problem>& problems);

    // Draws the sheet; false when the progress function stopped it.
    bool Draw(const WorksheetProgress& progress);

  private:
    double TextHeight(const QFont& font, const QString& text) const;
    double DrawText(const QFont& font, double top, const QString& text,
                    Qt::Alignment align = Qt::AlignLeft);
    void LayOutKey();
    void StartPage();
    void DrawProblem(int index, double top, double height);
    void DrawKey();

    QPdfWriter& writer_;
    const WorksheetOptions& options_;
    const std::vector<Problem>& problems_;
    QPainter painter_;
    QSizeF page_;  // the area inside the margins, in units
    // Where the problems and the key's entries must end; the strip of kFooterMm below it is the
    // footer's.
    double bodyBottom_ = 0.0;
    int problemPages_ = 0;
    int keyPages_ = 0;
    int pageNumber_ = 0;
    std::vector<KeyEntry> key_;
    double keyFirstTop_ = 0.0;
};

SheetWriter::SheetWriter(QPdfWriter& writer, const WorksheetOptions& options,
                         const std::vector<Problem>& problems)
    : writer_(writer), options_(options), problems_(problems) {
    page_ = writer_.pageLayout().paintRectPixels(kResolution).size();
    bodyBottom_ = page_.height() - Units(kFooterMm);
    // Rounds up, so that an odd last problem gets a page: 5 problems give (5 + 1) / 2 = 3 pages, 6
    // give 7 / 2 = 3.
    problemPages_ = (static_cast<int>(problems_.size()) + kProblemsPerPage - 1) / kProblemsPerPage;
    // Comes last because it wraps text to page_ and breaks pages at bodyBottom_.
    LayOutKey();
}

double SheetWriter::TextHeight(const QFont& font, const QString& text) const {
    // Measuring for the writer rather than the screen makes a point size count at 1200 units per
    // inch, as it will when painted.
    const QFontMetricsF metrics(font, &writer_);
    // The huge height leaves only the width to limit the text, so the result is the height it
    // needs once wrapped.
    return metrics.boundingRect(QRectF(0, 0, page_.width(), 1e9), Qt::TextWordWrap, text).height();
}

// Returns the bottom of the text, from which callers place what follows. It measures with the same
// font and wrapping as LayOutKey, so the heights reserved there hold here.
double SheetWriter::DrawText(const QFont& font, double top, const QString& text,
                             Qt::Alignment align) {
    const double height = TextHeight(font, text);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, top, page_.width(), height),
                      static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, text);
    return top + height;
}

void SheetWriter::LayOutKey() {
    const QFont heading = SheetFont(11, true);
    const QFont text = SheetFont(10, false);
    // The first key page starts with the title and the tolerance note. This sum must match the
    // fonts and gaps DrawKey uses for them, or the first entry would overlap the note or stand
    // apart from it.
    keyFirstTop_ =
        TextHeight(SheetFont(14, true), QCoreApplication::translate("Worksheet", "Answer key")) +
        Units(kGapMm) + TextHeight(text, ToleranceText()) + Units(kKeyEntryGapMm);
    double top = keyFirstTop_;
    int page = 0;
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        const Problem& p = problems_[i];
        KeyEntry entry;
        entry.Heading = QCoreApplication::translate("Worksheet", "Problem %1").arg(i + 1);
        entry.Lines = WorkedSolutionTexts(p, teaching::Explain(p.Settings)).join(QLatin1Char('\n'));
        entry.Height = TextHeight(heading, entry.Heading) + TextHeight(text, entry.Lines);
        // An entry is not split: one that would pass the bottom of the body moves whole to the top
        // of the next page.
        if (top + entry.Height > bodyBottom_ && top > 0.0) {
            ++page;
            top = 0.0;
        }
        entry.Page = page;
        entry.Top = top;
        // The gap is added after the test above, so an entry may end exactly at the bottom without
        // room for a gap below it.
        top += entry.Height + Units(kKeyEntryGapMm);
        key_.push_back(entry);
    }
    keyPages_ = page + 1;
}

void SheetWriter::StartPage() {
    // The painter's begin() already opens the first page; a new page before it would leave a blank
    // sheet in front.
    if (pageNumber_ > 0) {
        writer_.newPage();
    }
    ++pageNumber_;
    const QFont footer = SheetFont(8, false);
    // The height of a single line of footer type, so that the line stands on the bottom margin.
    const double top = page_.height() - TextHeight(footer, QStringLiteral("0"));
    painter_.setPen(kFaint);
    DrawText(footer, top, WorksheetSettingsText(options_));
    // Shares the line with the settings, at its right end. The total is known on the first page
    // because the key was laid out in the constructor.
    DrawText(footer, top,
             QCoreApplication::translate("Worksheet", "Page %1 of %2")
                 .arg(pageNumber_)
                 .arg(problemPages_ + keyPages_),
             Qt::AlignRight);
    painter_.setPen(Qt::black);
}

void SheetWriter::DrawProblem(int index, double top, double height) {
    const Problem& p = problems_[static_cast<std::size_t>(index)];
    double y = DrawText(SheetFont(11, true), top,
                        QCoreApplication::translate("Worksheet", "Problem %1").arg(index + 1));
    y = DrawText(SheetFont(10.5, false), y + Units(kGapMm) / 2, ProblemText(p)) + Units(kGapMm);

    // The drawing, every pixel a square of whole units.
    const QImage figure = DrawProblemFigure(p);
    // The top is cut to a whole unit and the size is a whole multiple of the image's, so that no
    // pixel of the figure falls across a fraction of a unit.
    const QRect place(0, static_cast<int>(y), figure.width() * kFigureScale,
                      figure.height() * kFigureScale);
    painter_.drawImage(place, figure);

    // Room for the working beside it, down to the end of the problem's half of the page.
    const QRectF working(place.right() + Units(4), place.top(),
                         page_.width() - place.right() - Units(4),
                         std::max<double>(place.height(), top + height - place.top() - Units(3)));
    painter_.setPen(QPen(kFaint, Units(0.2)));
    painter_.drawRect(working);
    painter_.setPen(kFaint);
    painter_.setFont(SheetFont(9, false));
    // Both texts below use this one rectangle: the label at its top, the answer line at its
    // bottom, with the space between left for writing.
    const QRectF inside = working.adjusted(Units(2), Units(1.5), -Units(2), -Units(2));
    painter_.drawText(inside, Qt::AlignLeft | Qt::AlignTop,
                      QCoreApplication::translate("Worksheet", "Working"));
    painter_.setPen(Qt::black);
    painter_.setFont(SheetFont(10.5, false));
    painter_.drawText(inside, Qt::AlignLeft | Qt::AlignBottom,
                      QCoreApplication::translate("Worksheet", "Answer: ____________"));
}

bool SheetWriter::Draw(const WorksheetProgress& progress) {
    painter_.begin(&writer_);
    // Drawings keep their exact pixels: no smoothing, no lossy compression.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    const int count = static_cast<int>(problems_.size());
    const double header = Units(kHeaderMm);
    // On A4 the area inside the margins is 273 mm high; less 6 for the footer and 8 for the
    // header, each half gets 129.5 mm, so the problems start at 8 and 137.5 mm.
    const double half = (bodyBottom_ - header) / kProblemsPerPage;
    for (int index = 0; index < count; ++index) {
        // An empty progress function never stops the work. The painter is ended before leaving,
        // and the caller throws the partial document away.
        if (progress && !progress(index, count)) {
            painter_.end();
            return false;
        }
        const int slot = index % kProblemsPerPage;
        // The first problem of a page opens it, so an odd last problem leaves the lower half
        // empty. Title and name line share one line, left and right.
        if (slot == 0) {
            StartPage();
            DrawText(SheetFont(12, true), 0,
                     QCoreApplication::translate("Worksheet", "Outcrop width and true thickness"));
            DrawText(SheetFont(10, false), 0,
                     QCoreApplication::translate("Worksheet", "Name: ____________________"),
                     Qt::AlignRight);
        } else {
            // The second problem needs no new page, only a rule 2 mm above it to part the halves.
            painter_.setPen(QPen(kFaint, Units(0.2)));
            painter_.drawLine(QPointF(0, header + half - Units(2)),
                              QPointF(page_.width(), header + half - Units(2)));
            painter_.setPen(Qt::black);
        }
        DrawProblem(index, header + slot * half, half);
    }
    DrawKey();
    painter_.end();
    // The final report can still stop the work: a false here discards a sheet that is already
    // fully drawn.
    return !progress || progress(count, count);
}

void SheetWriter::DrawKey() {
    const QFont heading = SheetFont(11, true);
    const QFont text = SheetFont(10, false);
    // No entry has page -1, so the first one starts a page. The entries are in page order, so a
    // changed number means the next page.
    int page = -1;
    for (const KeyEntry& entry : key_) {
        if (entry.Page != page) {
            page = entry.Page;
            StartPage();
            if (page == 0) {
                const double y = DrawText(SheetFont(14, true), 0,
                                          QCoreApplication::translate("Worksheet", "Answer key"));
                DrawText(text, y + Units(kGapMm), ToleranceText());
            }
        }
        // LayOutKey chose this position with the same two fonts; changing one here without the
        // other would make entries collide or pass into the footer.
        const double y = DrawText(heading, entry.Top, entry.Heading);
        DrawText(text, y, entry.Lines);
    }
}

// The PDF writer always stamps the document information with the time of writing, which
// would make two runs of the same sheet differ. The entry is blanked out with spaces of the
// same length: whitespace may stand between the entries of a dictionary, and every byte
// offset in the file's cross-reference table stays right.
void BlankCreationDate(QByteArray& pdf) {
    static const QByteArray kKey = QByteArrayLiteral("/CreationDate (");
    const qsizetype start = pdf.indexOf(kKey);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start + kKey.size());
    // Without the key or its closing parenthesis end is -1 and the bytes stay as they are.
    // Otherwise the spaces cover everything from the slash through the parenthesis, hence the + 1.
    if (end >= 0) {
        std::fill(pdf.begin() + start, pdf.begin() + end + 1, ' ');
    }
}

}  // namespace

QString WorksheetSettingsText(const WorksheetOptions& options) {
    // The two numbers fill %1 and %2 first; the last call fills the remaining two places together,
    // so text put into one is not searched for the other.
    return QCoreApplication::translate(
               "Worksheet", "Seed %1 \u00B7 %2 problems \u00B7 kind: %3 \u00B7 difficulty: %4")
        .arg(options.Seed)
        .arg(options.Problems)
        .arg(QString::fromLatin1(teaching::FindKey(options.Find)),
             QString::fromLatin1(teaching::DifficultyKey(options.Level)));
}

QPageSize WorksheetPageSize() {
    // Asks the system's locale rather than the program's default one, so the language of the texts
    // does not decide the paper. British imperial measures count as A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

std::optional<QByteArray> MakeWorksheetPdf(const WorksheetOptions& options,
                                           const WorksheetProgress& progress) {
    const std::vector<Problem> problems = teaching::GenerateProblems(
        options.Seed, options.Problems,
        teaching::ProblemOptions(options.Level, false, {}, options.Find));
    const QString title =
        QCoreApplication::translate("Worksheet", "Korvalen worksheet, seed %1").arg(options.Seed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the sheet and then the writer before the buffer they write to
        // is closed and its bytes are used.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageSize(WorksheetPageSize());
        writer.setPageMargins(
            QMarginsF(kMarginSidesMm, kMarginTopBottomMm, kMarginSidesMm, kMarginTopBottomMm),
            QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Korvalen"));
        writer.setDocumentXmpMetadata(XmpMetadata(title));
        SheetWriter sheet(writer, options, problems);
        if (!sheet.Draw(progress)) {
            return std::nullopt;
        }
    }
    buffer.close();
    // Needs the complete document, so it runs after the writer is gone and the buffer closed.
    BlankCreationDate(bytes);
    return bytes;
}

}  // namespace korvalen
