#include "sheets/Worksheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "sheets/InterfaceLanguage.h"
#include "sheets/PdfPages.h"
#include "sheets/SheetWriter.h"
#include "sheets/TeachingTexts.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "words/WorksheetTexts.h"

namespace korvalen {

namespace {

using sheetpages::SheetWriter;
using sheetpages::StudentSheet;
using teaching::Problem;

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

// The PDF of the key alone.
std::optional<QByteArray> KeyPdf(const WorksheetOptions& options,
                                 const std::vector<StudentSheet>& sheets, PdfFigures figures) {
    PdfPages pdf(ToQString(words::KeyDocumentTitle(InterfaceTextLanguage(), options.Seed)),
                 figures);
    SheetWriter writer(pdf, options, sheets);
    writer.DrawKey(true);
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

std::vector<teaching::ValleyProblem> WorksheetValleyProblems(const WorksheetOptions& options,
                                                             int Student) {
    return teaching::GenerateValleyProblems(
        Student == 0 ? options.Seed : StudentSeed(options.Seed, Student), options.Problems);
}

std::string_view WorksheetKindKey(const WorksheetOptions& options) {
    return options.Valley ? kValleyKindKey : teaching::FindKey(options.Find);
}

std::vector<Problem> WorksheetProblems(const WorksheetOptions& options, int Student) {
    return teaching::GenerateProblems(
        Student == 0 ? options.Seed : StudentSeed(options.Seed, Student), options.Problems,
        teaching::ProblemOptions(options.Level, options.SpecialCases, {}, options.Find));
}

QString WorksheetSettingsText(const WorksheetOptions& options) {
    return ToQString(words::WorksheetSettingsText(
        InterfaceTextLanguage(), options.Seed, options.Problems, WorksheetKindKey(options),
        options.Level, options.SpecialCases, options.Students));
}

QPageSize WorksheetPageSize() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

std::optional<WorksheetFiles> MakeWorksheetFiles(const WorksheetOptions& options,
                                                 const WorksheetProgress& progress) {
    std::vector<StudentSheet> sheets;
    for (int student = options.Students == 0 ? 0 : 1; student <= options.Students; ++student) {
        if (options.Valley) {
            sheets.push_back({student, {}, WorksheetValleyProblems(options, student)});
        } else {
            sheets.push_back({student, WorksheetProblems(options, student), {}});
        }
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
        // Only a valley problem's key has figures.
        files.Key =
            KeyPdf(options, sheets, options.Valley ? PdfFigures::StandIns : PdfFigures::Drawn);
        if (!files.Key && options.Valley) {
            qWarning(
                "the key's PDF did not hold the figures' stand-ins; the figures are drawn instead");
            files.Key = KeyPdf(options, sheets, PdfFigures::Drawn);
        }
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
