#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// A quiz for a learning platform: seeded problems as a question bank in the platform's XML
// form, one numerical question each with its figure, plain C++ so that every front end makes
// the same file.
namespace korvalen::words {

inline constexpr int kMaxQuizQuestions = 200;

// The problems of a quiz are a worksheet's: the same seed and choices (see
// teaching::QuizProblems for those left out).
struct QuizOptions {
    int Questions = 30;
    std::uint32_t Seed = 1;
    std::optional<teaching::ProblemKind> Find;  // none: the width or the thickness
    teaching::Difficulty Level = teaching::Difficulty::Mixed;
    bool SpecialCases = false;
};

// The PNG file of a problem's figure, as its bytes; nothing when it could not be made.
using QuizFigure = std::function<std::optional<std::string>(const teaching::Problem&)>;
// Told before each figure how many are made and how many there are; false stops the work.
using QuizProgress = std::function<bool(int done, int total)>;

// The question bank, UTF-8: for each kind that the problems ask, in the order of the kinds'
// table, a category "$course$/top/Korvalen/<kind>" followed by that kind's questions. Each is
// a numerical question named by its number, the kind and the seed; its text states the
// problem, embeds the figure (`figure`) as "problem-N.png" with its description as the
// alternative text, and says the tolerance; the worked solution is its general feedback; its
// one answer is the key's with the tolerance that practice allows (teaching::NumericalAnswer).
// Every text is escaped (no CDATA), numbers in the texts take the language's separator, the
// answer and tolerance ".". The same options and language give the same bytes. Nothing when a
// figure was not made or the progress function stopped the work.
std::optional<std::string> QuizXml(const TextLanguage& l, const QuizOptions& options,
                                   const QuizFigure& figure, const QuizProgress& progress = {});

}  // namespace korvalen::words
