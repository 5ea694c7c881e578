#pragma once

#include <optional>
#include <string>

#include "teaching/Problems.h"

namespace korvalen::teaching {

// Whether a kind's problems can go into a quiz of numerical questions: its answer is one
// number (a length or an angle). Every kind is decided here, one by one, so that a new kind
// whose answer is something else (a place on the drawing, a choice) is left out until it is.
bool AnswerIsNumber(ProblemKind kind);

// A problem's answer as a learning platform's numerical question takes it: the number the
// answer key shows (two decimals) and the absolute tolerance around it that accepts every
// answer practice counts as right (see AnswerCheck.h), both written with "." whatever the
// language, as the platform reads them.
struct NumericalAnswer {
    double Value = 0.0;
    double Tolerance = 0.0;
    std::string ValueText;
    std::string ToleranceText;
};

// Nothing for a problem without a finite answer (a bed parallel to the ground).
std::optional<NumericalAnswer> NumericalAnswerOf(const Problem& p);

// The problems of a quiz: those of a worksheet of the same seed and options, in their order,
// leaving out any without a finite answer (which a numerical question cannot ask) and drawing
// on from the same generator until there are `count`.
std::vector<Problem> QuizProblems(std::uint32_t seed, int count, const ProblemOptions& options);

}  // namespace korvalen::teaching
