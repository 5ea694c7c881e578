#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "teaching/RoundRecord.h"
#include "words/TextLanguage.h"

// The sentences of practice and worksheets: a problem's statement, the verdict on an answer,
// the worked solution and the answer, and the names of the choices a round or a sheet is
// made with.
namespace korvalen::words {

std::string ToleranceText(const TextLanguage& l);
// The tolerance of the answers a choice of kind asks for: that of lengths, or for the kinds that
// ask for an angle "An angle counts as right when it lies within 1° of the expected value."
std::string ToleranceText(const TextLanguage& l, std::optional<teaching::ProblemKind> find);
// The statement of a problem, ending in "The block is seen from the west." where it is.
std::string ProblemText(const TextLanguage& l, const teaching::Problem& p);
// The verdict on an answer, with the typed text for "not a number"; its numbers with the
// check's decimals, which agree with the verdict ("Wrong: 40.000 is 1.002 away from 38.998;
// an answer counts within 1.000.").
std::string CheckMessage(const TextLanguage& l, const teaching::AnswerCheck& check,
                         std::string_view typed);

// The relation with the problem's numbers put in, ending in its answer:
// "w = t / sin(δ − α) = 50 / sin(50° − 20°) = 100.00" when the width is asked for,
// "t = w · sin(δ − α) = 100.00 · sin(50° − 20°) = 50.00" when the thickness is.
std::string SolutionText(const TextLanguage& l, const teaching::Problem& p,
                         const teaching::Explanation& e);
// "w = 100.00", "t = 50.00", "h = 93.97", "δ = 26.07°", "δa = 36.01°" or "no finite width".
std::string AnswerText(const TextLanguage& l, const teaching::Problem& p);
// The expected answer as a round's record gives it: for a judged answer the value it was
// judged against, with the decimals of its verdict ("t = 39.00", "t = 38.998"); otherwise
// AnswerText.
std::string RecordedAnswerText(const TextLanguage& l, const teaching::ProblemRecord& r);
// The worked solution of a problem, one line each: the relation in use, the numbers put into
// it, the answer, the width measured on the diagram and the special cases in words. `e` is
// the explanation of the problem's setting.
std::vector<std::string> WorkedSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                             const teaching::Explanation& e);
// The choices of a round or a sheet: "Level ground only", "Slope and dip the same way",
// "Slope and dip opposite ways", "Mixed"; "Find the outcrop width", "Find the true
// thickness", "Find the true thickness from a map", "Find the width on a map", "Find the
// apparent dip", "Find the true dip", "Find the thickness, strike oblique", "Mixed".
std::string DifficultyText(const TextLanguage& l, teaching::Difficulty level);
std::string FindText(const TextLanguage& l, std::optional<teaching::ProblemKind> find);

}  // namespace korvalen::words
