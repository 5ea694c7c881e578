#pragma once

// Worksheets read back: the problems a sheet's options ask for, and the text of a written PDF
// by poppler's tools.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "sheets/Worksheet.h"
#include "support/RenderProcess.h"
#include "teaching/Problems.h"

namespace korvalen::testing {

inline QString Poppler(const char* tool, const QStringList& arguments) {
    return QString::fromUtf8(RunProgram(QString::fromLatin1(tool), arguments).out);
}

// The PDF's text with every run of white space made one space, as lines wrap where they fit.
inline QString FlatText(const QString& pdf) {
    return Poppler("pdftotext", {pdf, QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

inline std::vector<teaching::Problem> SheetProblems(const WorksheetOptions& options) {
    return teaching::GenerateProblems(
        options.Seed, options.Problems,
        teaching::ProblemOptions(options.Level, false, {}, options.Find));
}

inline WorksheetOptions Sheet(int problems, std::uint32_t seed,
                              std::optional<teaching::ProblemKind> find,
                              teaching::Difficulty level) {
    return {problems, seed, find, level};
}

}  // namespace korvalen::testing
