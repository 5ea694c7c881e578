#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/AnswerCheck.h"
#include "teaching/Prediction.h"
#include "teaching/Problems.h"

namespace korvalen::teaching {

// How a problem of a round ended.
enum class Outcome {
    Right,          // the first judged answer was right
    Wrong,          // the first judged answer was wrong
    SolutionShown,  // the solution was shown before any judged answer
    NotAnswered,    // the student went on without an answer
};

// "right", "wrong", "solution-shown", "not-answered".
std::string_view OutcomeKey(Outcome o);

// One problem of a round as a teacher checks it afterwards.
struct ProblemRecord {
    int Number = 0;  // 1 for the round's first problem
    Problem Asked;
    // The answer that was judged, as typed (trimmed); "no finite value" where the student said
    // the outcrop has no finite width; empty when none was judged.
    std::string Answer;
    Outcome Result = Outcome::NotAnswered;
    // The check of the judged answer: the value it was judged against and the decimals that
    // show its verdict; left as it is when no answer was judged.
    AnswerCheck Check;
    // A judged prediction (see PracticeRound::CheckPrediction): the guess and each crossing's
    // miss. Nothing for a typed answer.
    std::optional<PredictionScore> Prediction;
    // From the problem's showing to its first judged answer, to the showing of the solution,
    // or to leaving it unanswered.
    double Seconds = 0.0;

    friend bool operator==(const ProblemRecord&, const ProblemRecord&) = default;
};

// The record as CSV (comma-separated, "." decimals, one line each, lines ending in "\n"):
// first the round's settings and score (seed, difficulty, kind, special cases, problems,
// right), then a blank line and one row per problem: number, kind, slope, slope direction,
// dip, dip direction (empty for a horizontal bed, which has none), thickness, the given
// value(s), the answer given, the result, the
// expected value and the seconds taken (one decimal). The expected value of a judged answer
// is the one it was judged against, with the decimals that decide its verdict (see
// AnswerCheck); of any other, the problem's answer with two decimals; "none" without a finite
// answer. A prediction's answer is the two crossings guessed ("120.00 230.50", the nearer
// first) and its expected value the outcrop's width.
std::string RoundCsv(std::uint32_t Seed, const ProblemOptions& Options, int Length,
                     const std::vector<ProblemRecord>& Records);

}  // namespace korvalen::teaching
