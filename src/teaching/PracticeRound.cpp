#include "teaching/PracticeRound.h"

namespace korvalen::teaching {

PracticeRound::PracticeRound(std::uint32_t Seed, ProblemOptions Options)
    : seed_(Seed), options_(Options), generator_(Seed, Options), current_(generator_.Next()) {}

AnswerCheck PracticeRound::Score(const AnswerCheck& check) {
    if (check.Result != Verdict::Invalid && !currentCounted_) {
        currentCounted_ = true;
        ++counted_;
        right_ += check.Result == Verdict::Right ? 1 : 0;
    }
    return check;
}

AnswerCheck PracticeRound::Check(std::string_view Typed, char DecimalSeparator) {
    return Score(CheckAnswer(current_, Typed, DecimalSeparator));
}

AnswerCheck PracticeRound::CheckNoFinite() {
    return Score(CheckNoFiniteAnswer(current_));
}

void PracticeRound::RevealSolution() {
    revealed_ = true;
    if (!currentCounted_) {
        currentCounted_ = true;
        ++counted_;
    }
}

void PracticeRound::Next() {
    current_ = generator_.Next();
    ++number_;
    currentCounted_ = false;
    revealed_ = false;
}

}  // namespace korvalen::teaching
