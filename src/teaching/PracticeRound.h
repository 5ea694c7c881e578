#pragma once

#include <cstdint>
#include <string_view>

#include "teaching/AnswerCheck.h"
#include "teaching/Problems.h"

namespace korvalen::teaching {

// One round of practice: the problems of a seed, one at a time, and the round's score. Each
// problem counts once, by the first answer the checker can judge (right or wrong); showing
// the solution before that counts it as not right. Answers the checker cannot judge (empty,
// not a number, negative) count nothing, and later answers to a counted problem are still
// checked but leave the score alone.
class PracticeRound {
  public:
    PracticeRound(std::uint32_t Seed, ProblemOptions Options);

    std::uint32_t Seed() const { return seed_; }
    const ProblemOptions& Options() const { return options_; }

    const Problem& Current() const { return current_; }
    int Number() const { return number_; }  // 1 for the round's first problem

    AnswerCheck Check(std::string_view Typed, char DecimalSeparator = '.');
    // The answer "the outcrop has no finite width".
    AnswerCheck CheckNoFinite();
    void RevealSolution();
    bool SolutionRevealed() const { return revealed_; }

    // The next problem of the seed.
    void Next();

    int Right() const { return right_; }
    int Counted() const { return counted_; }
    bool CurrentCounted() const { return currentCounted_; }

  private:
    AnswerCheck Score(const AnswerCheck& check);

    std::uint32_t seed_;
    ProblemOptions options_;
    ProblemGenerator generator_;
    Problem current_;
    int number_ = 1;
    int right_ = 0;
    int counted_ = 0;
    bool currentCounted_ = false;
    bool revealed_ = false;
};

}  // namespace korvalen::teaching
