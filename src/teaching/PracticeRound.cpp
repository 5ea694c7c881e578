#include "teaching/PracticeRound.h"

#include <chrono>

#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "model/TurnedDiagram.h"
#include "teaching/ValueConversion.h"

namespace korvalen::teaching {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// generator_ must stay declared before current_: members are initialised in declaration order, and
// the first problem is drawn here.
PracticeRound::PracticeRound(std::uint32_t Seed, ProblemOptions Options, int Length, Clock Now)
    : seed_(Seed),
      options_(Options),
      generator_(Seed, Options),
      current_(generator_.Next()),
      length_(Length),
      now_(Now ? std::move(Now) : Clock(SteadySeconds)) {
    StartRecord();
}

void PracticeRound::StartRecord() {
    shownAt_ = now_();
    ProblemRecord record;
    record.Number = number_;
    record.Asked = current_;
    records_.push_back(record);
}

AnswerCheck PracticeRound::Score(const AnswerCheck& check, std::string_view answer,
                                 const std::optional<PredictionScore>& prediction) {
    if (check.Result != Verdict::Invalid && !currentCounted_) {
        currentCounted_ = true;
        ++counted_;
        right_ += check.Result == Verdict::Right ? 1 : 0;
        ProblemRecord& record = records_.back();
        record.Answer = std::string(answer);
        record.Result = check.Result == Verdict::Right ? Outcome::Right : Outcome::Wrong;
        record.Check = check;
        record.Prediction = prediction;
        record.Seconds = now_() - shownAt_;
    }
    return check;
}

AnswerCheck PracticeRound::Check(std::string_view Typed, char DecimalSeparator) {
    return Score(CheckAnswer(current_, Typed, DecimalSeparator), TrimControlAndSpaces(Typed));
}

AnswerCheck PracticeRound::CheckNoFinite() {
    return Score(CheckNoFiniteAnswer(current_), "no finite value");
}

std::optional<PredictionScore> PracticeRound::CheckPrediction(double First, double Second) {
    if (!KindRow(current_.Find).MarkedOnDrawing) {
        return std::nullopt;
    }
    DiagramState d;
    model::ConstructAnyDiagram(d, current_.Settings, options_.Image.Width, options_.Image.Height);
    const std::optional<PredictionScore> score = ScorePrediction(d, First, Second);
    if (!score) {
        return std::nullopt;
    }
    AnswerCheck check;
    check.Result = score->Right ? Verdict::Right : Verdict::Wrong;
    check.Note = score->Right ? CheckNote::WithinTolerance : CheckNote::OutsideTolerance;
    check.Typed = score->GuessFar() - score->GuessNear();
    check.Expected = score->Truth.Width();
    check.Tolerance = score->Tolerance;
    Score(check, FormatTwoDecimals(score->GuessNear()) + " " + FormatTwoDecimals(score->GuessFar()),
          score);
    return score;
}

void PracticeRound::RevealSolution() {
    revealed_ = true;
    // After a judged answer, only the revealed flag changes; the recorded result and time stay.
    if (!currentCounted_) {
        currentCounted_ = true;
        ++counted_;
        records_.back().Result = Outcome::SolutionShown;
        records_.back().Seconds = now_() - shownAt_;
    }
}

void PracticeRound::Next() {
    // Without this return, a repeated call could overwrite the time of a last problem left
    // unanswered.
    if (over_) {
        return;
    }
    if (!currentCounted_) {
        records_.back().Seconds = now_() - shownAt_;
    }
    // With length 3, the call made on problem 3 ends the round and keeps that problem current.
    if (length_ > 0 && number_ >= length_) {
        over_ = true;
        return;
    }
    current_ = generator_.Next();
    ++number_;
    currentCounted_ = false;
    revealed_ = false;
    StartRecord();
}

}  // namespace korvalen::teaching
