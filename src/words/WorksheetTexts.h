#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// The words of a worksheet and its answer key, besides the problems' own sentences.
namespace korvalen::words {

// The options as the sheet's footer prints them, with the renderer's words for the choices:
// "Seed 1 · 6 problems · kind: mixed · difficulty: mixed", followed by " · special cases" and
// " · class of 30" where chosen.
std::string WorksheetSettingsText(const TextLanguage& l, std::uint32_t seed, int problems,
                                  std::optional<teaching::ProblemKind> find,
                                  teaching::Difficulty level, bool specialCases, int students);
// The same with the kind named by its word ("valley-v" for a sheet of valley problems).
std::string WorksheetSettingsText(const TextLanguage& l, std::uint32_t seed, int problems,
                                  std::string_view kind, teaching::Difficulty level,
                                  bool specialCases, int students);

// "Outcrop width and true thickness"; a sheet of one kind on a turned strike: "Strike, dip and
// thickness".
std::string SheetTitleText(const TextLanguage& l,
                           std::optional<teaching::ProblemKind> kind = std::nullopt);
// A sheet of valley problems: "The rule of Vs".
std::string ValleySheetTitleText(const TextLanguage& l);
std::string NameLineText(const TextLanguage& l);                     // "Name: ____________________"
std::string StudentText(const TextLanguage& l, int student);         // "Student 3"
std::string ProblemHeadingText(const TextLanguage& l, int problem);  // "Problem 2"
std::string WorkingText(const TextLanguage& l);                      // "Working"
std::string AnswerLineText(const TextLanguage& l);                   // "Answer: ____________"
std::string DiagramUnitsText(const TextLanguage& l);                 // beside the scale bar
std::string PageText(const TextLanguage& l, int number, int of);     // "Page 1 of 3"
std::string AnswerKeyText(const TextLanguage& l);                    // "Answer key"
// A key entry's heading: "Problem 2" on a single sheet, "Student 3, problem 2" in a class set
// (student 0: a single sheet).
std::string KeyHeadingText(const TextLanguage& l, int student, int problem);
// What a ruler finds on the printed diagram: "With a ruler on the printed diagram: 39.36 mm
// along the front edge, 99.02 on the scale bar."
std::string RulerText(const TextLanguage& l, double millimetres, double diagramUnits);
// The documents' titles: "Korvalen worksheet, seed 1", "Korvalen answer key, seed 1".
std::string SheetDocumentTitle(const TextLanguage& l, std::uint32_t seed);
std::string KeyDocumentTitle(const TextLanguage& l, std::uint32_t seed);

}  // namespace korvalen::words
