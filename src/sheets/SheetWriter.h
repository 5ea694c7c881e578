#pragma once

// The pages of a worksheet's PDF as the sheets room draws them: the sheets of problems
// (SheetPages.cpp) and the answer key (SheetKey.cpp); its measures are also the web page
// sheet's (HtmlWorksheet.cpp).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

#include "sheets/PdfPages.h"
#include "sheets/Worksheet.h"
#include "teaching/Problems.h"
#include "teaching/ValleyProblems.h"

namespace korvalen::sheetpages {

using teaching::Problem;

// A drawing pixel becomes a square of kFigureScale units of the page (1/171 inch), which
// prints the diagram 118.5 mm wide with every pixel a crisp square.
inline constexpr int kResolution = kSheetResolution;
inline constexpr int kFigureScale = kSheetFigureScale;
inline constexpr double kHeaderMm = 8.0;
inline constexpr double kFooterMm = 6.0;
inline constexpr double kGapMm = 2.0;
inline constexpr double kKeyEntryGapMm = 4.0;
inline constexpr int kProblemsPerPage = 2;
inline constexpr int kScaleBarPixels = 200;
inline constexpr int kScaleBarTick = 100;
// The key's figures of a valley problem, each drawing pixel a square of this many units, and
// the width of the map on a valley problem and in its key, in map pixels.
inline constexpr int kKeyFigureScale = 3;
inline constexpr int kValleyMapWidth = 800;
inline const QColor kFaint(110, 110, 110);

inline double Units(double mm) {
    return mm / 25.4 * kResolution;
}

// The sheet's faces, fixed so that every machine with the program's fonts sets it alike.
inline QFont SheetFont(double points, bool bold) {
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
    std::vector<teaching::ValleyProblem> Valleys;  // on a sheet of valley problems, Problems empty

    int Count() const { return static_cast<int>(Problems.size() + Valleys.size()); }
};

// One problem's entry in the answer key.
struct KeyEntry {
    QString Heading;
    QString Lines;
    // A valley problem's entry: the problem, whose block and map are drawn side by side below
    // the lines as its page is drawn (a class set's key would not hold every figure at once).
    const teaching::ValleyProblem* Valley = nullptr;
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
    void Place(KeyEntry& entry, double& top, int& page);
    QString KeyNote() const;
    int ProblemPages() const;
    void StartPage(int number, int of);
    void DrawProblem(const StudentSheet& sheet, int index, double top, double height);
    void DrawValleyProblem(const teaching::ValleyProblem& p, int index, double top, double height);
    void DrawScaleBar(double left, double top);

    PdfPages& pdf_;
    const WorksheetOptions& options_;
    const std::vector<StudentSheet>& sheets_;
    double bodyBottom_ = 0.0;
    std::vector<KeyEntry> key_;
    int keyPages_ = 0;
    double keyFirstTop_ = 0.0;
};

}  // namespace korvalen::sheetpages
