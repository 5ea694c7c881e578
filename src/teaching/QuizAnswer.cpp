#include "teaching/QuizAnswer.h"

#include <algorithm>
#include <cmath>

#include "geometry/NumberText.h"
#include "teaching/AnswerCheck.h"
#include "teaching/ObliqueAnswers.h"

namespace korvalen::teaching {

namespace {

// The tolerance is written with three decimals, rounded up, so that it never shrinks.
constexpr double kToleranceUnits = 1000.0;

}  // namespace

bool AnswerIsNumber(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::OutcropWidth:
        case ProblemKind::TrueThickness:
        case ProblemKind::ThicknessFromMap:
        case ProblemKind::MapWidth:
        case ProblemKind::ApparentDip:
        case ProblemKind::TrueDip:
        case ProblemKind::ObliqueThickness:
            return true;
        // Its answer is two crossings marked on the drawing, which a numerical question
        // cannot take.
        case ProblemKind::Predict:
            return false;
    }
    return false;
}

std::optional<NumericalAnswer> NumericalAnswerOf(const Problem& p) {
    if (!p.Answer) {
        return std::nullopt;
    }
    NumericalAnswer answer;
    answer.ValueText = FormatTwoDecimals(*p.Answer);
    answer.Value = std::stod(answer.ValueText);
    // Practice counts a typed x as right when it lies within the tolerance T(E) of either
    // expected value E (the answer from the stated givens, and the value the problem was made
    // from): T(E) = max(1, 2 % of |E|) for a length, 1° for an angle. The platform accepts x
    // when |x − V| ≤ tol around the one value V it is given, here the key's two-decimal answer.
    // By the triangle inequality, |x − V| ≤ |x − E| + |E − V| ≤ T(E) + |E − V|, so
    //     tol = max over E of (T(E) + |E − V|)
    // accepts every answer practice accepts. The intervals of the two expected values overlap
    // (they differ by the rounding of the givens, far less than a tolerance of at least 1), so
    // tol widens practice's range only on one side, by the distance between them and the
    // rounding of V and of tol itself (under 0.01 beside a tolerance of at least 1).
    const ExpectedValues values = ExpectedValuesOf(p);
    double tolerance = 0.0;
    for (const std::optional<double>& expected : {values.FromGivens, values.MadeFrom}) {
        if (!expected) {
            continue;
        }
        const double allowed = AsksAngle(p.Find) ? kAngleToleranceDegrees : ToleranceFor(*expected);
        tolerance = std::max(tolerance, allowed + std::fabs(*expected - answer.Value));
    }
    answer.Tolerance = std::ceil(tolerance * kToleranceUnits - 1e-9) / kToleranceUnits;
    answer.ToleranceText = VerdictNumberText(answer.Tolerance, 3);
    return answer;
}

std::vector<Problem> QuizProblems(std::uint32_t seed, int count, const ProblemOptions& options) {
    ProblemGenerator generator(seed, options);
    std::vector<Problem> problems;
    while (static_cast<int>(problems.size()) < count) {
        Problem p = generator.Next();
        if (p.Answer) {
            problems.push_back(std::move(p));
        }
    }
    return problems;
}

}  // namespace korvalen::teaching
