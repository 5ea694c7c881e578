#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "teaching/AnswerCheck.h"
#include "teaching/Prediction.h"
#include "teaching/Problems.h"
#include "teaching/RoundRecord.h"

namespace korvalen::teaching {

// One round of practice: the problems of a seed, one at a time, and the round's score. Each
// problem counts once, by the first answer the checker can judge (right or wrong); showing
// the solution before that counts it as not right. Answers the checker cannot judge (empty,
// not a number, negative) count nothing, and later answers to a counted problem are still
// checked but leave the score alone.
//
// A round may have an end: with a Length of N it holds N problems, and once the last one is
// answered (or its solution shown, or it is left) the round is over. Each problem's record
// (see RoundRecord.h) keeps the judged answer and the time it took, read from Clock (seconds
// on any steady scale; the steady clock when none is given).
class PracticeRound {
  public:
    using Clock = std::function<double()>;

    PracticeRound(std::uint32_t Seed, ProblemOptions Options, int Length = 0, Clock Now = {});

    std::uint32_t Seed() const { return seed_; }
    const ProblemOptions& Options() const { return options_; }

    const Problem& Current() const { return current_; }
    int Number() const { return number_; }  // 1 for the round's first problem

    AnswerCheck Check(std::string_view Typed, char DecimalSeparator = '.');
    // The answer "the outcrop has no finite width".
    AnswerCheck CheckNoFinite();
    // A prediction of where the contacts cross the ground's front edge, as distances along it
    // (see Prediction.h), scored against the construction of the current problem in the
    // options' image; counted as Check counts a typed answer (the first judged one, right
    // within the tolerance of the width). Nothing where the problem asks no prediction or a
    // guess is not a number; that counts nothing.
    std::optional<PredictionScore> CheckPrediction(double First, double Second);
    void RevealSolution();
    bool SolutionRevealed() const { return revealed_; }

    // The next problem of the seed; at the end of a round with an end, the round is over
    // instead.
    void Next();

    int Length() const { return length_; }  // 0: no end
    bool Over() const { return over_; }
    // The problems so far, the current one last.
    const std::vector<ProblemRecord>& Records() const { return records_; }

    int Right() const { return right_; }
    int Counted() const { return counted_; }
    bool CurrentCounted() const { return currentCounted_; }

  private:
    AnswerCheck Score(const AnswerCheck& check, std::string_view answer,
                      const std::optional<PredictionScore>& prediction = std::nullopt);
    void StartRecord();

    std::uint32_t seed_;
    ProblemOptions options_;
    ProblemGenerator generator_;
    Problem current_;
    int number_ = 1;
    int right_ = 0;
    int counted_ = 0;
    bool currentCounted_ = false;
    bool revealed_ = false;
    int length_ = 0;
    bool over_ = false;
    Clock now_;
    double shownAt_ = 0.0;
    std::vector<ProblemRecord> records_;
};

}  // namespace korvalen::teaching
