#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "files/SafeFileWriter.h"
#include "teaching/Problems.h"

namespace korvalen {

// Where the answer key goes: after the problems in the same PDF, into a PDF of its own, or
// nowhere.
enum class AnswerKeyPlace { Appended, Separate, Omitted };

// What a worksheet holds: how many problems, from which seed, asking for what, how hard,
// whether special cases are among them, for one student or a class, and where its key goes.
struct WorksheetOptions {
    int Problems = 6;
    std::uint32_t Seed = 1;
    std::optional<teaching::ProblemKind> Find;  // none: either, problem by problem
    teaching::Difficulty Level = teaching::Difficulty::Mixed;
    bool SpecialCases = false;
    // Each problem's map of the ground surface beside its diagram, above the room for working:
    // a map problem's givens on it, no values of any other problem's.
    bool WithMap = false;
    // 0: one sheet from the seed. N: a class set, one sheet for each of N students, each with
    // problems of its own (see StudentSeed) and the student's number printed on it.
    int Students = 0;
    AnswerKeyPlace Key = AnswerKeyPlace::Appended;
};

inline constexpr int kMaxWorksheetProblems = 100;
inline constexpr int kMaxClassStudents = 200;

// The seed of student Student's problems (1 to Students) in the class set of ClassSeed: the
// two numbers mixed so that neighbouring students and neighbouring class seeds give unrelated
// problems, the same on every platform.
std::uint32_t StudentSeed(std::uint32_t ClassSeed, int Student);

// The problems of one sheet: Student 0 for a single sheet (from the seed itself), 1 to
// Students for the sheets of a class set.
std::vector<teaching::Problem> WorksheetProblems(const WorksheetOptions& options, int Student);

// The options as the sheet's footer prints them, with the renderer's words for the choices:
// "Seed 1 · 6 problems · kind: mixed · difficulty: mixed", followed by " · special cases" and
// " · class of 30" where chosen.
QString WorksheetSettingsText(const WorksheetOptions& options);

// A4, or Letter where the system's locale measures in the units of the United States.
QPageSize WorksheetPageSize();

// The lines of a problem's entry in the answer key: its worked solution, and after the width
// measured on the block what a ruler gives on the printed diagram (not for an angle asked).
QStringList KeyEntryLines(const teaching::Problem& p);

// The side in drawing pixels of a problem's map, drawn across the top of the room for working
// beside a diagram `figureWidth` pixels wide.
int WorksheetMapSide(int figureWidth);

// Told before each problem's figure how many are drawn and how many there are, and once more
// at the end; returning false stops the work.
using WorksheetProgress = std::function<bool(int done, int total)>;

// The sheets and, when it goes into a file of its own, the answer key, each a PDF.
struct WorksheetFiles {
    QByteArray Sheets;
    std::optional<QByteArray> Key;
};

// The worksheet: the problems two to a page, each with its diagram labelled as practice shows
// it, a scale bar in the diagram's units under it, the question and room for the working;
// for a class set each student's sheet starts on a page of its own with the student's
// number. The answer key (the relation, the numbers put into it, the answer, the width
// measured on the block and what a ruler gives on the printed diagram), for a class set
// ordered by student, goes after the problems, into its own PDF or nowhere, as the options
// say. The footer of every page names the seed and the options, so the same options give the
// same files byte for byte. Nothing when the progress function stopped the work.
std::optional<WorksheetFiles> MakeWorksheetFiles(const WorksheetOptions& options,
                                                 const WorksheetProgress& progress = {});

// Writes the sheets to `sheetPath` and, when the key has a PDF of its own, the key to
// `keyPath`, together (WriteFilesSafely): both are written beside their targets and moved
// into place only once both are complete, so a failure of either changes neither file and a
// sheet never ends up beside the key of another. Returns nothing on success, otherwise the
// one line that names the file and what is wrong, naming files as `shown` shows them.
std::optional<QString> WriteWorksheetFiles(const WorksheetFiles& files, const QString& sheetPath,
                                           const QString& keyPath, const PathShown& shown = {});

// The sheets' PDF of MakeWorksheetFiles (with the key appended unless the options put it
// elsewhere).
std::optional<QByteArray> MakeWorksheetPdf(const WorksheetOptions& options,
                                           const WorksheetProgress& progress = {});

}  // namespace korvalen
