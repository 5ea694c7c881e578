#include "sheets/HtmlWorksheet.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QStringList>
#include <vector>

#include "sheets/HtmlMarkup.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/PdfPages.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "words/FigureDescriptions.h"
#include "words/WorksheetTexts.h"

namespace korvalen {

namespace {

using teaching::Problem;

// The PDF's measures: the header above a page's problems, the footer under them, two problems
// to a page, and the scale bar of 200 drawing pixels ticked every hundred.
constexpr double kHeaderMm = 8.0;
constexpr double kFooterMm = 6.0;
constexpr int kProblemsPerPage = 2;
constexpr int kScaleBarPixels = 200;

double PixelMm(int pixels) {
    return pixels * static_cast<double>(kSheetFigureScale) / kSheetResolution * 25.4;
}

QString Tx(const std::string& text) {
    return HtmlEscaped(ToQString(text));
}

struct StudentSheet {
    int Student = 0;
    std::vector<Problem> Problems;
};

// The page's style: the sheet's paper and margins when printed, a problem never split, two to
// a page as the PDF sets them.
QString Style() {
    const QPageLayout layout = SheetPageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    const QRectF body = layout.paintRect(QPageLayout::Millimeter);
    const double half = (body.height() - kHeaderMm - kFooterMm) / kProblemsPerPage;
    return QStringLiteral(
               "@page{size:%1 %2;margin:%3 %4}\n"
               "body{font-family:'DejaVu Sans',sans-serif;font-size:10.5pt;color:#000;"
               "background:#fff;max-width:%5;margin:0 auto;padding:%3 %4}\n"
               "@media print{body{max-width:none;padding:0}"
               ".problem{height:%6;overflow:hidden;display:flex;flex-direction:column}"
               ".layout{flex:1;padding-bottom:3mm}"
               ".sheet+.sheet,.key{break-before:page}}\n"
               "h1{font-size:12pt;margin:0}h2{font-size:11pt;margin:0 0 1mm}\n"
               ".head{display:flex;justify-content:space-between;align-items:baseline;"
               "min-height:%7}.name{font-size:10pt;margin:0}\n"
               ".problem{box-sizing:border-box;break-inside:avoid;page-break-inside:avoid;"
               "padding-bottom:2mm}\n"
               ".problem+.problem{border-top:0.2mm solid #6e6e6e;padding-top:2mm}\n"
               ".question{margin:0 0 2mm}.layout{display:flex;gap:4mm;align-items:stretch}\n"
               "figure{margin:0;flex:none;align-self:flex-start}figure "
               "img{display:block;image-rendering:pixelated}\n"
               ".scale{font-size:7pt;display:flex;align-items:flex-start;gap:2mm;"
               "margin:1.3mm 0 0 3mm}.bar{position:relative;border-top:0.25mm solid #000;"
               "height:4mm}.bar span{position:absolute;top:-1.2mm;border-left:0.25mm solid "
               "#000;height:2.4mm}.bar b{position:absolute;top:1.4mm;font-weight:normal;"
               "transform:translateX(-50%)}\n"
               ".working{flex:1;box-sizing:border-box;border:0.2mm solid #6e6e6e;"
               "padding:1.5mm 2mm 2mm;display:flex;flex-direction:column}\n"
               ".working img{display:block;image-rendering:pixelated;margin-bottom:1.5mm}\n"
               ".working .label{color:#595959;font-size:9pt;margin:0}"
               ".working .answer{margin:auto 0 0}\n"
               "footer{font-size:8pt;color:#595959;margin-top:2mm}\n"
               ".key h1{font-size:14pt}.tolerance{font-size:10pt;margin:2mm 0 4mm}\n"
               ".entry{break-inside:avoid;page-break-inside:avoid;margin-bottom:4mm}"
               ".entry p{font-size:10pt;margin:0}\n")
        .arg(Millimetres(paper.width()), Millimetres(paper.height()), Millimetres(margins.top()),
             Millimetres(margins.left()), Millimetres(body.width()), Millimetres(half),
             Millimetres(kHeaderMm));
}

// An image as the PDF prints it, every drawing pixel the same square; nothing when it cannot
// be encoded.
std::optional<QString> ImageElement(const QImage& image, const QString& description) {
    const auto address = PngDataAddress(image);
    if (!address) {
        return std::nullopt;
    }
    return QStringLiteral(
               "<img src=\"%1\" width=\"%2\" height=\"%3\" style=\"width:%4;"
               "height:%5\" alt=\"%6\"/>")
        .arg(*address)
        .arg(image.width())
        .arg(image.height())
        .arg(Millimetres(PixelMm(image.width())), Millimetres(PixelMm(image.height())),
             HtmlEscaped(description));
}

QString ScaleBar() {
    // The PDF's bar: a ruler laid on the paper reads widths in the diagram's own units.
    QString ticks;
    for (int at = 0; at <= kScaleBarPixels; at += kScaleBarPixels / 2) {
        ticks += QStringLiteral("<span style=\"left:%1\"></span><b style=\"left:%1\">%2</b>")
                     .arg(Millimetres(PixelMm(at)))
                     .arg(at);
    }
    return QStringLiteral(
               "<div class=\"scale\" aria-hidden=\"true\"><div class=\"bar\" "
               "style=\"width:%1\">%2</div><div>%3</div></div>")
        .arg(Millimetres(PixelMm(kScaleBarPixels)), ticks,
             Tx(words::DiagramUnitsText(InterfaceTextLanguage())));
}

class HtmlSheetWriter {
  public:
    HtmlSheetWriter(const WorksheetOptions& options, const std::vector<StudentSheet>& sheets)
        : options_(options), sheets_(sheets) {}

    // The sheets' sections; false when the progress function stopped the work or a figure
    // could not be encoded. `done` counts the figures drawn.
    bool WriteSheets(QString& html, const WorksheetProgress& progress, int& done, int total);
    QString Key() const;

  private:
    std::optional<QString> ProblemSection(const StudentSheet& sheet, int index) const;

    const WorksheetOptions& options_;
    const std::vector<StudentSheet>& sheets_;
};

std::optional<QString> HtmlSheetWriter::ProblemSection(const StudentSheet& sheet, int index) const {
    const words::TextLanguage language = InterfaceTextLanguage();
    const Problem& p = sheet.Problems[static_cast<std::size_t>(index)];
    const QString id = QStringLiteral("s%1p%2").arg(sheet.Student).arg(index + 1);
    const QImage drawing = DrawProblemFigure(p);
    const auto figure =
        ImageElement(drawing, ToQString(words::ProblemFigureDescription(language, p)));
    if (!figure) {
        return std::nullopt;
    }
    QString map;
    if (options_.WithMap) {
        const QImage picture = DrawProblemMap(p, WorksheetMapSide(drawing.width()));
        const auto element =
            ImageElement(picture, ToQString(words::ProblemMapDescription(language, p)));
        if (!element) {
            return std::nullopt;
        }
        map = *element;
    }
    return QStringLiteral(
               "<section class=\"problem\" aria-labelledby=\"%1\">\n<h2 id=\"%1\">%2</h2>\n"
               "<p class=\"question\">%3</p>\n<div class=\"layout\">\n<figure>%4%5</figure>\n"
               "<div class=\"working\" role=\"group\" aria-labelledby=\"%1w\">%6"
               "<p class=\"label\" id=\"%1w\">%7</p><p class=\"answer\">%8</p></div>\n"
               "</div>\n</section>\n")
        .arg(id, Tx(words::ProblemHeadingText(language, index + 1)),
             HtmlEscaped(ProblemText(p), true), *figure, ScaleBar(), map,
             Tx(words::WorkingText(language)), Tx(words::AnswerLineText(language)));
}

bool HtmlSheetWriter::WriteSheets(QString& html, const WorksheetProgress& progress, int& done,
                                  int total) {
    const words::TextLanguage language = InterfaceTextLanguage();
    for (const StudentSheet& sheet : sheets_) {
        QString title = Tx(words::SheetTitleText(language, options_.Find));
        if (sheet.Student > 0) {
            title += QStringLiteral(" · ") + Tx(words::StudentText(language, sheet.Student));
        }
        html += QStringLiteral(
                    "<section class=\"sheet\" aria-labelledby=\"s%1\">\n"
                    "<div class=\"head\"><h1 id=\"s%1\">%2</h1>"
                    "<p class=\"name\">%3</p></div>\n")
                    .arg(sheet.Student)
                    .arg(title, Tx(words::NameLineText(language)));
        for (int index = 0; index < static_cast<int>(sheet.Problems.size()); ++index) {
            if (progress && !progress(done, total)) {
                return false;
            }
            ++done;
            const auto section = ProblemSection(sheet, index);
            if (!section) {
                return false;
            }
            html += *section;
        }
        html += QStringLiteral("<footer><p>%1</p></footer>\n</section>\n")
                    .arg(HtmlEscaped(WorksheetSettingsText(options_)));
    }
    return true;
}

QString HtmlSheetWriter::Key() const {
    const words::TextLanguage language = InterfaceTextLanguage();
    QString html =
        QStringLiteral(
            "<section class=\"key\" aria-labelledby=\"key\">\n"
            "<h1 id=\"key\">%1</h1>\n<p class=\"tolerance\">%2</p>\n")
            .arg(Tx(words::AnswerKeyText(language)), HtmlEscaped(ToleranceText(options_.Find)));
    for (const StudentSheet& sheet : sheets_) {
        for (std::size_t i = 0; i < sheet.Problems.size(); ++i) {
            html +=
                QStringLiteral("<section class=\"entry\"><h2>%1</h2>\n<p>%2</p></section>\n")
                    .arg(
                        Tx(words::KeyHeadingText(language, sheet.Student, static_cast<int>(i) + 1)),
                        HtmlEscaped(KeyEntryLines(sheet.Problems[i]).join(QLatin1Char('\n')),
                                    true));
        }
    }
    return html + QStringLiteral("</section>\n");
}

QByteArray Page(const QString& title, const QString& body) {
    const QString lang = QLocale(InterfaceLanguage()).bcp47Name().section(QLatin1Char('-'), 0, 0);
    return QStringLiteral(
               "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "lang=\"%1\" xml:lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
               "<meta name=\"viewport\" content=\"width=device-width\"/>\n"
               "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n<main>\n"
               "%4</main>\n</body>\n</html>\n")
        .arg(lang, HtmlEscaped(title), Style(), body)
        .toUtf8();
}

}  // namespace

WorksheetForm WorksheetFormOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("html") || suffix == QStringLiteral("htm") ? WorksheetForm::Html
                                                                               : WorksheetForm::Pdf;
}

QString WorksheetFormSuffix(WorksheetForm form) {
    return form == WorksheetForm::Html ? QStringLiteral("html") : QStringLiteral("pdf");
}

std::optional<WorksheetFiles> MakeHtmlWorksheetFiles(const WorksheetOptions& options,
                                                     const WorksheetProgress& progress) {
    std::vector<StudentSheet> sheets;
    if (options.Students == 0) {
        sheets.push_back({0, WorksheetProblems(options, 0)});
    }
    for (int student = 1; student <= options.Students; ++student) {
        sheets.push_back({student, WorksheetProblems(options, student)});
    }
    const int total = options.Problems * static_cast<int>(sheets.size());
    int done = 0;
    HtmlSheetWriter writer(options, sheets);
    QString body;
    if (!writer.WriteSheets(body, progress, done, total)) {
        return std::nullopt;
    }
    const words::TextLanguage language = InterfaceTextLanguage();
    WorksheetFiles files;
    if (options.Key == AnswerKeyPlace::Appended) {
        body += writer.Key();
    }
    files.Sheets = Page(ToQString(words::SheetDocumentTitle(language, options.Seed)), body);
    if (options.Key == AnswerKeyPlace::Separate) {
        files.Key = Page(ToQString(words::KeyDocumentTitle(language, options.Seed)), writer.Key());
    }
    if (progress && !progress(total, total)) {
        return std::nullopt;
    }
    return files;
}

std::optional<WorksheetFiles> MakeWorksheetFilesAs(WorksheetForm form,
                                                   const WorksheetOptions& options,
                                                   const WorksheetProgress& progress) {
    return form == WorksheetForm::Html ? MakeHtmlWorksheetFiles(options, progress)
                                       : MakeWorksheetFiles(options, progress);
}

}  // namespace korvalen
