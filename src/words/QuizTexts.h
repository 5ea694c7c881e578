#pragma once

#include <cstdint>
#include <string>

#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// The words of a quiz for a learning platform, besides the problems' own sentences.
namespace korvalen::words {

// The short name of a kind, as a question's name and its category give it: "outcrop width",
// "true thickness", "true thickness from a map", "width on a map", "apparent dip",
// "true dip", "thickness, strike oblique".
std::string KindTitleText(const TextLanguage& l, teaching::ProblemKind kind);

// The category a kind's questions are filed under in the course's question bank:
// "$course$/top/Korvalen/true thickness" ("/" in a title doubled, as the platform writes a
// slash that separates no categories).
std::string QuizCategoryText(const TextLanguage& l, teaching::ProblemKind kind);

// A question's name: "Korvalen 1/30 – true thickness (seed 7)".
std::string QuizQuestionNameText(const TextLanguage& l, int number, int count,
                                 teaching::ProblemKind kind, std::uint32_t seed);

// The figure described for a reader who cannot see it, with what its labels give and ask:
// "Block diagram of the problem: Ground slope 20° towards the right (east); Dip 45° ...;
// OW ?; TT 50".
std::string QuizFigureText(const TextLanguage& l, const teaching::Problem& p);

}  // namespace korvalen::words
