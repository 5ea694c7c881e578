/*
 * Judges what a learner typed, or the claim that no finite value exists, against the problem's
 * stored answer. Both functions fill a default record whose Result starts as Invalid, so a return
 * that sets only the Note reports input that could not be judged.
 */
#include "teaching/AnswerCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "teaching/ValueConversion.h"

namespace korvalen::teaching {

double ToleranceFor(double Expected) {
    // The two limits meet at an expected value of 50: 30 allows 1, while 200 allows 4.
    return std::max(kTolerancePixels, kToleranceFraction * std::fabs(Expected));
}

AnswerCheck CheckAnswer(const Problem& P, std::string_view Typed, char DecimalSeparator) {
    AnswerCheck check;
    check.Expected = P.Answer;
    check.Tolerance = P.Answer ? ToleranceFor(*P.Answer) : 0.0;

    const std::string text = TrimControlAndSpaces(Typed);
    if (text.empty()) {
        check.Note = CheckNote::Empty;
        return check;
    }
    std::optional<double> value = ParseFloat(text, DecimalSeparator);
    // With a decimal comma set, text the first parse refuses gets a second try with a point.
    if (!value && DecimalSeparator != '.') {
        value = ParseFloat(text, '.');
    }
    if (!value) {
        check.Note = CheckNote::NotANumber;
        return check;
    }
    check.Typed = value;
    // Tested before the missing answer, so -5 stays Invalid even where no finite value exists.
    if (*value < 0.0) {
        check.Note = CheckNote::Negative;
        return check;
    }
    if (!P.Answer) {
        check.Result = Verdict::Wrong;
        check.Note = CheckNote::NoFiniteValue;
        return check;
    }
    const bool within = std::fabs(*value - *P.Answer) <= check.Tolerance;
    check.Result = within ? Verdict::Right : Verdict::Wrong;
    check.Note = within ? CheckNote::WithinTolerance : CheckNote::OutsideTolerance;
    return check;
}

AnswerCheck CheckNoFiniteAnswer(const Problem& P) {
    AnswerCheck check;
    check.Expected = P.Answer;
    check.Tolerance = P.Answer ? ToleranceFor(*P.Answer) : 0.0;
    check.Result = P.Answer ? Verdict::Wrong : Verdict::Right;
    check.Note = P.Answer ? CheckNote::HasFiniteValue : CheckNote::NoFiniteValueRight;
    return check;
}

}  // namespace korvalen::teaching
