#pragma once

#include <string>
#include <vector>

#include "teaching/ValleyProblems.h"
#include "words/TextLanguage.h"

// The sentences of a valley problem: which way does the outcrop's V point, its choices, the
// answer and the reason the rule of Vs gives.
namespace korvalen::words {

// "In which direction does the outcrop V?"
std::string ValleyQuestionText(const TextLanguage& l);

// The statement: the valley's floor and sides, the bed's attitude, and the question.
std::string ValleyProblemText(const TextLanguage& l, const teaching::ValleyProblem& p);

// An answer as the choices name it: "upstream", "downstream", "along the valley",
// "straight", "no V: crosses obliquely".
std::string VDirectionText(const TextLanguage& l, teaching::VDirection d);

// The key's answer: "The outcrop Vs downstream." (and the other answers' sentences).
std::string ValleyAnswerText(const TextLanguage& l, const teaching::ValleyProblem& p);

// The reason in one sentence: the bed's apparent dip along the floor against the floor's
// gradient (a horizontal or vertical bed's own rule, the dip across the valley against the
// sides where there is no V).
std::string ValleyReasonText(const TextLanguage& l, const teaching::ValleyProblem& p);

}  // namespace korvalen::words
