#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geometry/WidthTolerance.h"
#include "teaching/Problems.h"

namespace korvalen::teaching {

// An answer counts as right when it lies within 1 pixel or 2 % of the expected value,
// whichever is larger (the whole-pixel construction itself is off by a pixel or two): the
// tolerance to which the construction holds every outcrop that fits (WidthTolerance.h).
//
// The allowed difference for an expected value: max(1, 2 % of |Expected|).
double ToleranceFor(double Expected);

// Whether a typed value lies within the tolerance of an expected value. A value typed exactly
// at the tolerance's edge counts as within it: differences beyond the edge by less than a
// billionth (of the value, or absolutely below 1) are the binary rounding of decimal numbers,
// not anything a typed answer can mean.
bool WithinToleranceOf(double Typed, double Expected);

// The values an answer counts against: the problem's answer worked from its givens as the
// statement shows them, and the value the problem was made from where that differs (see
// Problem::MadeFrom), so that working from the shown givens and knowing the setting itself
// are both right within the tolerance.
struct ExpectedValues {
    std::optional<double> FromGivens;
    std::optional<double> MadeFrom;
};
ExpectedValues ExpectedValuesOf(const Problem& P);

enum class Verdict { Right, Wrong, Invalid };

// Why the verdict was given.
enum class CheckNote {
    WithinTolerance,     // right
    OutsideTolerance,    // wrong
    Empty,               // invalid: nothing typed
    NotANumber,          // invalid
    Negative,            // invalid: widths and thicknesses are not negative
    NoFiniteValue,       // a number was typed, but the answer has no finite value (wrong)
    NoFiniteValueRight,  // "no finite value" declared, and rightly so
    HasFiniteValue,      // "no finite value" declared, but the answer has one (wrong)
};

// The fewest decimals the verdict's numbers are shown with.
inline constexpr int kVerdictDecimals = 2;
// The most: enough to tell any difference that the check counts.
inline constexpr int kMostVerdictDecimals = 12;

struct AnswerCheck {
    Verdict Result = Verdict::Invalid;
    CheckNote Note = CheckNote::Empty;
    std::optional<double> Typed;  // the number read, once it was one
    // The value the verdict is given against: of the expected values, the one the typed
    // number lies within the tolerance of (the answer from the givens first), else the one it
    // misses by least; the problem's answer where no number was judged.
    std::optional<double> Expected;
    double Tolerance = 0.0;  // the allowed difference from Expected; 0 without a finite answer
    // How many decimals the verdict's numbers (the typed one, its difference from Expected,
    // Expected and the tolerance) are shown with so that they agree with the verdict: two,
    // or more where two would show a wrong answer within the tolerance or a right one beyond
    // it ("1.002 away from 38.998" where two decimals would read "1.00 away ... within 1.00").
    int Decimals = kVerdictDecimals;
    // The answer is an angle in degrees (right within 1°), not a length.
    bool Angle = false;

    friend bool operator==(const AnswerCheck&, const AnswerCheck&) = default;
};

// A verdict's number as text with the given decimals and "." (for two decimals exactly as
// every other text writes numbers).
std::string VerdictNumberText(double Value, int Decimals);

// Reads a typed answer as every check does: spaces and control characters around it ignored,
// the number in DecimalSeparator or "."; an empty text, no number, a negative number or an
// answer with no finite value to compare with (ExpectedFinite false) fills in `check`'s note
// (and verdict) and gives nothing; otherwise the number, which `check` holds as typed.
std::optional<double> ReadTypedAnswer(std::string_view Typed, char DecimalSeparator,
                                      bool ExpectedFinite, AnswerCheck& check);

// Checks a typed answer. Spaces and control characters around it are ignored; the number
// may use DecimalSeparator or ".". An angle that a kind asks for (see AsksAngle) is right
// within 1° of either expected value (see ObliqueAnswers.h), a length within the tolerance
// above.
AnswerCheck CheckAnswer(const Problem& P, std::string_view Typed, char DecimalSeparator = '.');

// Checks the answer "the outcrop has no finite width" (a bed parallel to the ground).
AnswerCheck CheckNoFiniteAnswer(const Problem& P);

}  // namespace korvalen::teaching
