#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "teaching/Problems.h"

namespace korvalen {

// What a worksheet holds: how many problems, from which seed, asking for what, how hard.
struct WorksheetOptions {
    int Problems = 6;
    std::uint32_t Seed = 1;
    std::optional<teaching::Unknown> Find;  // none: either, problem by problem
    teaching::Difficulty Level = teaching::Difficulty::Mixed;
};

inline constexpr int kMaxWorksheetProblems = 100;

// The options as the sheet's footer prints them, with the renderer's words for the choices:
// "Seed 1 · 6 problems · kind: mixed · difficulty: mixed".
QString WorksheetSettingsText(const WorksheetOptions& options);

// A4, or Letter where the system's locale measures in the units of the United States.
QPageSize WorksheetPageSize();

// Told before each problem's figure how many are drawn and how many there are, and once more
// at the end; returning false stops the work.
using WorksheetProgress = std::function<bool(int done, int total)>;

// The worksheet as a PDF: the problems two to a page, each with its diagram labelled as
// practice shows it, the question and room for the working, then the answer key (the
// relation, the numbers put into it, the answer and the width measured on the block). The
// footer of every page names the seed and the options, so the same options give the same
// sheet. Nothing when the progress function stopped the work.
std::optional<QByteArray> MakeWorksheetPdf(const WorksheetOptions& options,
                                           const WorksheetProgress& progress = {});

}  // namespace korvalen
